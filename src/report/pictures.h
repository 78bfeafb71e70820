#pragma once
// Page pictures: the pictures that a page's references name ("<NAME c1 r1 c2 r2>" or
// "{...}"), loaded for the interactive screen. A calculation run loads none: the report
// file carries the references as picture lines instead.

#include <string_view>

namespace kalvo {

struct Engine;

// LoadPictures: loads the pictures of a reference list. Not yet built: loads nothing.
void LoadPictures(Engine& e, std::string_view pictureList);
// ClearPictures: frees the pictures of the previous page. Nothing is held yet.
void ClearPictures(Engine& e);

}  // namespace kalvo
