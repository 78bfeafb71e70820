#include "report/pictures.h"

namespace kalvo {

void LoadPictures(Engine&, std::string_view) {}

void ClearPictures(Engine&) {}

}  // namespace kalvo
