#pragma once
// The JIS material library (Sevrind): properties of the materials 27000 to 29999. This
// project holds no JIS library data: the default knows no material and answers status 1,
// so that every such request ends in "material in no databank".

#include "platform/matlibs/matlib.h"

namespace kalvo {

class Sevrind : public MaterialLibrary {};

class NoSevrind final : public Sevrind {
  public:
    std::int64_t prop(const LibraryRequest&, std::span<float, 30>, std::span<char, 80>) override {
        return libstat::NoValue;
    }
};

}  // namespace kalvo
