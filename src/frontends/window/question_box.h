// A question the window asks over its screen, drawn with the screen font so that it reads the
// same wherever the program runs: its lines, then its answers numbered from 1, one under the
// other, the chosen one in reverse.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontends/window/window_view.h"

namespace platform {

struct Question {
  std::vector<std::string> lines;    // UTF-8
  std::vector<std::string> answers;  // UTF-8, at most 9
};

// The screen pixels the box covers, centred on the screen.
PixelRect QuestionBox(const Question& question);

// Draws the box over a rasterised 640x400 frame, answer `chosen` (from 0) in reverse.
void DrawQuestion(const Question& question, int chosen, std::span<std::uint32_t> rgba);

// The answer (from 0) whose row holds the screen pixel (x, y); nullopt elsewhere.
std::optional<int> AnswerAt(const Question& question, int x, int y);

}  // namespace platform
