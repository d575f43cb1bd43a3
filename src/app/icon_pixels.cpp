// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the icon drawings named on the command line as a C++ table of
// unpacked RGBA pixels (frame_icon_pixels.h), so that the program's start hands the
// window frame its icon without decoding a PNG.
// Usage: vrm_icon_pixels <output.cpp> <size>.png...
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output.cpp> <size>.png...\n", argv[0]);
    return 2;
  }
  QByteArray table;
  QByteArray pixels;
  for (int i = 2; i < argc; ++i) {
    const QString path = QFile::decodeName(argv[i]);
    const QImage image = QImage(path, "png").convertToFormat(QImage::Format_RGBA8888);
    const int size = QFileInfo(path).baseName().toInt();
    if (image.isNull() || image.width() != size || image.height() != size) {
      std::fprintf(stderr, "%s: not a %d x %d PNG drawing\n", argv[i], size, size);
      return 1;
    }
    pixels += "alignas(4) constexpr unsigned char kPixels" + QByteArray::number(size) + "[] = {";
    for (int y = 0; y < size; ++y) {
      const uchar* line = image.constScanLine(y);
      for (int x = 0; x < size * 4; ++x) {
        pixels += (x % 32 == 0 ? "\n    " : " ") + QByteArray::number(line[x]) + ",";
      }
    }
    pixels += "\n};\n";
    table += "    {" + QByteArray::number(size) + ", kPixels" + QByteArray::number(size) + "},\n";
  }
  QFile output(QFile::decodeName(argv[1]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(output.errorString()));
    return 1;
  }
  output.write(
      "// Made by vrm_icon_pixels from the drawings in desktop/icons: do not edit.\n"
      "#include \"app/frame_icon_pixels.h\"\n\nnamespace app {\nnamespace {\n\n" +
      pixels + "\n}  // namespace\n\nconst IconPixels kFrameIconPixels[] = {\n" + table +
      "};\nconst std::size_t kFrameIconCount = std::size(kFrameIconPixels);\n\n}  // namespace app\n");
  return output.flush() ? 0 : 1;
}
