// What every page of the report shares: its head with the inline style sheet, and its end.
#pragma once

#include <string>
#include <string_view>

namespace report {

// A composition's page is one column of text; the class's index is as wide as its table.
enum class PageWidth { Column, Wide };

// From <!DOCTYPE html> to the opening <body>, with the title escaped.
std::string PageHead(std::string_view title, PageWidth width = PageWidth::Column);

// The closing tags; with `sortable`, the small inline script that sorts a table.sortable by the
// column whose heading is clicked.
std::string PageEnd(bool sortable);

}  // namespace report
