#pragma once
// The input dialogs (Quellor): the value dialog that asks the user for a value a databank
// lacks, and the material dialog that defines a user-entered material.
//
// The lines a dialog shows are page value lines as the report line writers compose them
// for unit 99: every field followed by the field mark (character 3) and the line ended by
// the line mark (character 25), blank-padded to 80 characters. `shownLine` gives the text
// of such a line as it appears in the dialog.
//
// The default answers as a batch run must: every value dialog is cancelled and every
// material dialog comes back with a blank name and zero answers. A test installs scripted
// answers in its place.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

// Replies of the value dialog.
namespace dialog {
inline constexpr std::int64_t Cancelled = -1;
inline constexpr std::int64_t Answered = 0;  // any other reply: the caller shows it again
inline constexpr char FieldMark = '\x03';
inline constexpr char LineMark = '\x19';
inline constexpr std::size_t kLineWidth = 80;
}  // namespace dialog

// The five answers of the material dialog.
struct MaterialAnswers {
    std::int64_t group = 0;          // group choice 1 to 9
    std::int64_t materialClass = 0;  // material class
    float price = 0.f;               // price per unit weight
    float density = 0.f;
    std::int64_t fifth = 0;
};

class Quellor {
  public:
    virtual ~Quellor() = default;
    // #1: shows the lines (lines.size() / 80 of them) and returns the reply; on
    // dialog::Answered the typed text is in `answer` (blank-padded).
    virtual std::int64_t valueDialog(std::span<const char> lines, std::span<char, 80> answer) = 0;
    // #2: asks for the definition of user material `material`; the three labels are the
    // price, density and fifth-answer unit labels. `name` comes back with the typed name.
    virtual void materialDialog(std::span<char, 80> name, std::int64_t material,
                                std::string_view label1, std::string_view label2,
                                std::string_view label3, MaterialAnswers& answers) = 0;
};

class BatchQuellor final : public Quellor {
  public:
    std::int64_t valueDialog(std::span<const char>, std::span<char, 80>) override {
        return dialog::Cancelled;
    }
    void materialDialog(std::span<char, 80> name, std::int64_t, std::string_view, std::string_view,
                        std::string_view, MaterialAnswers& answers) override;
};

// The text of a composed line as the dialog shows it: the field marks and the line mark
// taken out, trailing blanks dropped.
std::string shownLine(std::string_view composed);

}  // namespace kalvo
