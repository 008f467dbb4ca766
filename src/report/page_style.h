// What every page of the report shares: its head with the inline style sheet, and its end.
#pragma once

#include <string>
#include <string_view>

namespace report {

// From <!DOCTYPE html> to the opening <body>, with the title escaped.
std::string PageHead(std::string_view title);

// The closing tags; with `sortable`, the small inline script that sorts a table.sortable by the
// column whose heading is clicked.
std::string PageEnd(bool sortable);

}  // namespace report
