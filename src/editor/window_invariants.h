// The rules the editor window keeps between two keys, checked against the document.
#pragma once

#include <optional>
#include <string>

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// Describes the first broken rule of window lines 1 to 16, nullopt when all hold:
// - from line to line the slot (`WindowLineSource`) never decreases, and the lines of one slot
//   are consecutive;
// - the `ParagraphMark`, found on character boundaries, stands once, on the last piece of a
//   paragraph only (line 16 may leave it below the window), where `MarkColumn` says; the
//   paragraph's own text may hold the mark's character;
// - `HeadText` (top paragraph), the lines up to the mark and `TailText` (paragraph of line 16
//   without its mark) join to exactly the slot's text; `HeadText` is empty while `TopPiece` is
//   1 or less.
// Lines after the layout stopped at the last slot are empty and belong to no slot: their source
// is 0 or past the last slot.
std::optional<std::string> FindInvariantViolation(const document::Document& document,
                                                  const EditorWindow& window);

// In a build with assertions or with DONDON_CHECK_INVARIANTS defined (the test builds), writes
// the violation to stderr and aborts; otherwise does nothing, so the shipped program's key loop
// does not pay for the check.
void AssertWindowInvariants(const document::Document& document, const EditorWindow& window);

}  // namespace editor
