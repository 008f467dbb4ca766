// What the page's JavaScript (dondon_library.js) gives the program: the canvas, the queued
// input, the drives' persistent storage, the bell, the print dialog and the kept composition.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Puts the rectangle (x, y, width, height) of a 640x400 frame, R G B A bytes a pixel, on the
// canvas; `last` when it is the frame's last changed rectangle.
void dondon_present(const std::uint8_t* rgba, int x, int y, int width, int height, int last);

// What the program reads next, text (1) or keys (0), and the text cell (row, column from 1) of
// its first character: the page's typing field for it takes the focus there.
void dondon_expect_input(int text, int row, int column);

enum DondonInputKind { kDondonKey = 0, kDondonText = 1, kDondonComposition = 2 };
// The oldest input the page queued, as UTF-8 the caller frees (a key's name, committed text, or
// the text being composed), with its kind and modifiers; nullptr when nothing is queued.
char* dondon_take_input(int* kind, int* shift, int* control);

// Lets the browser run until input is queued or `milliseconds` have passed (an async import:
// the program's stack is unwound and rewound around it).
void dondon_wait_for_input(int milliseconds);

// Copies the drives' files into the browser's persistent storage and returns when they are
// there: 0, or 1 when the storage refused them.
int dondon_sync_drives(void);

void dondon_ring_bell(void);

// A print job's sheets as UTF-8 text: lines end in "\n", sheets in "\f".
void dondon_print(const char* sheets);

// The open composition, kept in the page's synchronous storage; nullptr/0 forget it.
void dondon_keep_composition(const char* bytes, std::size_t length);
// What was kept at the last run, as bytes the caller frees; nullptr when nothing was kept.
char* dondon_kept_composition(std::size_t* length);

// The name of the file the program wrote last, as its Shift-JIS bytes, kept in the page's
// synchronous storage; and those bytes the caller frees, nullptr when nothing was written yet.
void dondon_note_saved(const char* name, std::size_t length);
char* dondon_last_saved(std::size_t* length);

// The composition the last run left was kept at this start in the file `name` (Shift-JIS): the
// page says where.
void dondon_kept_in(const char* name, std::size_t length);

// The program ended (its end was chosen, or it stopped on an error): the page says so.
void dondon_program_ended(int failed);
}
