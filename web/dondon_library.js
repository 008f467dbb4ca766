// The program's imports from the page (declared in src/frontends/web/wasm/page_bridge.h), linked with
// --js-library; each hands over to Module.page (page.js).
mergeInto(LibraryManager.library, {
  dondon_present: function (rgba, x, y, width, height, last) {
    Module.page.present(HEAPU8.subarray(rgba, rgba + 640 * 400 * 4), { x, y, width, height }, last !== 0);
  },

  dondon_expect_input: function (text, row, column) {
    Module.page.expectInput(text !== 0, row, column);
  },

  dondon_take_input__deps: ['malloc'],
  dondon_take_input: function (kind, shift, control) {
    const taken = Module.page.takeInput();
    if (taken === null) return 0;
    HEAP32[kind >> 2] = taken.kind;
    HEAP32[shift >> 2] = taken.shift ? 1 : 0;
    HEAP32[control >> 2] = taken.control ? 1 : 0;
    const size = lengthBytesUTF8(taken.text) + 1;
    const text = _malloc(size);
    stringToUTF8(taken.text, text, size);
    return text;
  },

  dondon_wait_for_input__deps: ['$Asyncify'],
  dondon_wait_for_input: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.waitForInput(milliseconds, function () {
        wakeUp();
      });
    });
  },

  dondon_sync_drives__deps: ['$Asyncify'],
  dondon_sync_drives: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.syncDrives(function (failed) {
        wakeUp(failed ? 1 : 0);
      });
    });
  },

  dondon_ring_bell: function () {
    Module.page.ringBell();
  },

  dondon_print: function (sheets) {
    Module.page.print(UTF8ToString(sheets));
  },

  dondon_keep_composition: function (bytes, length) {
    Module.page.keepComposition(bytes ? HEAPU8.subarray(bytes, bytes + length) : null);
  },

  dondon_kept_composition__deps: ['malloc'],
  dondon_kept_composition: function (length) {
    const kept = Module.page.keptComposition();
    if (kept === null) return 0;
    const bytes = _malloc(kept.length || 1);
    HEAPU8.set(kept, bytes);
    HEAPU32[length >> 2] = kept.length;
    return bytes;
  },

  dondon_note_saved: function (name, length) {
    Module.page.noteSaved(String.fromCharCode.apply(null, HEAPU8.subarray(name, name + length)));
  },

  dondon_last_saved__deps: ['malloc'],
  dondon_last_saved: function (length) {
    const name = Module.page.lastSaved();
    if (name === null) return 0;
    const bytes = _malloc(name.length || 1);
    for (let i = 0; i < name.length; i++) HEAPU8[bytes + i] = name.charCodeAt(i);
    HEAPU32[length >> 2] = name.length;
    return bytes;
  },

  dondon_kept_in: function (name, length) {
    Module.page.keptIn(HEAPU8.slice(name, name + length));
  },

  dondon_program_ended: function (failed) {
    Module.page.programEnded(failed !== 0);
  },
});
