// Turns the pictures the icon program paints (PAM: Netpbm's RGBA format, a short text
// header and then the rows top first) into PNG files with node's own zlib, so the web
// build needs no image library.
import { deflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// The CRC-32 that closes every PNG chunk (polynomial 0xEDB88320, table driven).
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

export function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const typeAndData = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typeAndData));
  return Buffer.concat([length, typeAndData, crc]);
}

// { width, height, rgba } of a PAM picture with 8-bit RGBA samples; anything else throws.
export function readPam(bytes, name = "picture") {
  const endOfHeader = bytes.indexOf("ENDHDR\n");
  if (bytes.subarray(0, 3).toString("latin1") !== "P7\n" || endOfHeader < 0) {
    throw new Error(`${name} is not a PAM picture`);
  }
  const fields = Object.fromEntries(
    bytes
      .subarray(3, endOfHeader)
      .toString("latin1")
      .split("\n")
      .filter((line) => line && !line.startsWith("#"))
      .map((line) => line.split(/\s+/)),
  );
  const width = Number(fields.WIDTH);
  const height = Number(fields.HEIGHT);
  if (fields.DEPTH !== "4" || fields.MAXVAL !== "255" || fields.TUPLTYPE !== "RGB_ALPHA") {
    throw new Error(`${name}: only 8-bit RGBA pictures are read`);
  }
  const rgba = bytes.subarray(endOfHeader + "ENDHDR\n".length);
  if (!(width > 0 && height > 0) || rgba.length !== width * height * 4) {
    throw new Error(`${name}: ${rgba.length} bytes of pixels for ${width} × ${height}`);
  }
  return { width, height, rgba };
}

// The Paeth predictor: of left, up and up-left, the one closest to left + up - up-left.
function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Every row goes through the Paeth filter, which suits the icons' smooth shading and
// flat areas alike; the deflate stream takes the rest.
export function encodePng({ width, height, rgba }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per sample
  header[9] = 6; // RGBA; compression, filter and interlace methods stay 0
  const stride = width * 4;
  const filtered = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = y * stride;
    const out = y * (stride + 1);
    filtered[out] = 4;
    for (let i = 0; i < stride; i++) {
      const left = i >= 4 ? rgba[row + i - 4] : 0;
      const up = y > 0 ? rgba[row - stride + i] : 0;
      const upLeft = y > 0 && i >= 4 ? rgba[row - stride + i - 4] : 0;
      filtered[out + 1 + i] = (rgba[row + i] - paeth(left, up, upLeft)) & 0xff;
    }
  }
  return Buffer.concat([
    signature,
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(filtered, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}
