// ZIP archives for both of the site's pages: the child's A: taken out whole, the teacher's class
// report downloaded. Files are stored, not compressed: short texts and pages need only the
// headers and a CRC written here, and the site stays free of a library fetched or bundled at
// build time. Linked ahead of each page's script (--pre-js), which calls zipFile.zipOf.
const zipFile = (() => {
  'use strict';

  const table = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });

  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // The DOS date and time a ZIP entry keeps, in local time as Windows and macOS read it, two
  // seconds at a time; a date before 1980, which it cannot hold, as 1980-01-01.
  function dosDateTime(milliseconds) {
    const date = new Date(milliseconds);
    if (!(date.getFullYear() >= 1980)) return { date: (1 << 5) | 1, time: 0 };
    return {
      date: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
    };
  }

  const header = (size) => {
    const bytes = new Uint8Array(size);
    return { bytes, view: new DataView(bytes.buffer) };
  };

  // `files`: {name (UTF-8, folders joined by "/"), bytes, modified (milliseconds)}.
  function zipOf(files) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = new TextEncoder().encode(file.name);
      const crc = crc32(file.bytes);
      const { date, time } = dosDateTime(file.modified);
      const local = header(30 + name.length);
      local.view.setUint32(0, 0x04034b50, true);
      local.view.setUint16(4, 20, true);
      local.view.setUint16(6, 0x0800, true); // names in UTF-8
      local.view.setUint16(10, time, true);
      local.view.setUint16(12, date, true);
      local.view.setUint32(14, crc, true);
      local.view.setUint32(18, file.bytes.length, true);
      local.view.setUint32(22, file.bytes.length, true);
      local.view.setUint16(26, name.length, true);
      local.bytes.set(name, 30);
      const central = header(46 + name.length);
      central.view.setUint32(0, 0x02014b50, true);
      central.view.setUint16(4, 20, true);
      central.view.setUint16(6, 20, true);
      central.view.setUint16(8, 0x0800, true);
      central.view.setUint16(12, time, true);
      central.view.setUint16(14, date, true);
      central.view.setUint32(16, crc, true);
      central.view.setUint32(20, file.bytes.length, true);
      central.view.setUint32(24, file.bytes.length, true);
      central.view.setUint16(28, name.length, true);
      central.view.setUint32(42, offset, true);
      central.bytes.set(name, 46);
      parts.push(local.bytes, file.bytes);
      directory.push(central.bytes);
      offset += local.bytes.length + file.bytes.length;
    }
    const size = directory.reduce((sum, entry) => sum + entry.length, 0);
    const end = header(22);
    end.view.setUint32(0, 0x06054b50, true);
    end.view.setUint16(8, files.length, true);
    end.view.setUint16(10, files.length, true);
    end.view.setUint32(12, size, true);
    end.view.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, end.bytes]);
  }

  return { crc32, zipOf };
})();
