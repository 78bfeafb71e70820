#pragma once
// The pages of the junction report on the page kit: each page starts on a blank value line
// (the first page of a report with the component name), and goes to the page layer with
// the report's second line as it stands.

#include <string_view>

#include "engine.h"
#include "report/pageline.h"

namespace kalvo::junction {

class PageWriter : public BasicPageLine<PageWriter> {
  public:
    PageWriter(Engine& e, std::string_view code) : BasicPageLine(e, code, SecondLine::Held) {}

    // Starts a page; the first page of a report also carries the component name.
    void start(std::string_view name = {}, bool withName = false) {
        engine().report.lines.valueLine.fill(' ');
        BasicPageLine::start();
        if (withName) text("W00L24", name);
    }
};

}  // namespace kalvo::junction
