#include "materials/matnotes.h"

namespace kalvo {

MaterialNotes MATNOT(Engine&, float, float, float) {
    // The note check reads the databank's note texts, which the material data do not
    // carry yet: no T note, nothing doubled, no G note.
    return {};
}

}  // namespace kalvo
