// Icon 128: its group directory, its images, and that the images show the
// picture drawn in velmora-icon.txt.
#include "iconpicture.h"
#include "resourcenumbers.h"
#include "resourcereader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds the fields of one directory entry in stored order. An entry takes 14 bytes in the
// resource, but the compiler pads this struct to 16, so the test fills it field by field instead
// of copying memory over it.
struct IconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
  bool operator==(const IconEntry& o) const {
    return width == o.width && height == o.height && colours == o.colours &&
           reserved == o.reserved && planes == o.planes && bitCount == o.bitCount &&
           bytes == o.bytes && id == o.id;
  }
};

// GoogleTest finds this function by its name and argument type and calls it when a comparison
// fails; without it a mismatch would print as raw bytes.
void PrintTo(const IconEntry& e, std::ostream* os) {
  char text[128];
  std::snprintf(text, sizeof text,
                "{%u x %u, %u colours, reserved %u, %u planes, %u bpp, %lu bytes, id %u}", e.width, e.height, e.colours, e.reserved, e.planes, e.bitCount, e.bytes, e.id);
  *os << text;
}

// 40 header + 64 palette + XOR bitmap (4 bpp) + AND mask (1 bpp, rows of 32 bits).
const std::vector<IconEntry> kImages = {
    {32, 32, 16, 0, 1, 4, 40 + 64 + 512 + 128, 1},
    {16, 16, 16, 0, 1, 4, 40 + 64 + 128 + 64, 2},
};

TEST(Icon, GroupHasTwo16ColourImages) {
  std::vector<BYTE> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(kIconResource));
  ByteReader r(group);
  EXPECT_EQ(r.Word(), 0);  // reserved
  EXPECT_EQ(r.Word(), 1);  // icons, not cursors
  WORD count = r.Word();
  std::vector<IconEntry> entries;
  for (WORD i = 0; i < count; ++i) {
    IconEntry e;
    e.width = r.Byte();
    e.height = r.Byte();
    e.colours = r.Byte();
    e.reserved = r.Byte();
    e.planes = r.Word();
    e.bitCount = r.Word();
    e.bytes = r.Dword();
    e.id = r.Word();
    entries.push_back(e);
  }
  EXPECT_FALSE(r.Overrun());
  EXPECT_EQ(r.Pos(), group.size());
  EXPECT_EQ(entries, kImages);
}

TEST(Icon, ImagesAre4BitBitmapsOfTheListedSize) {
  for (const IconEntry& image : kImages) {
    std::vector<BYTE> bits = ResourceBytes(RT_ICON, MAKEINTRESOURCEW(image.id));
    // This has to be an assertion that ends the test, because the copy below reads a whole header
    // from the data, and a missing resource comes back as an empty vector.
    ASSERT_EQ(bits.size(), image.bytes) << "image " << image.id;
    BITMAPINFOHEADER header;
    std::memcpy(&header, bits.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u) << "image " << image.id;
    EXPECT_EQ(header.biWidth, image.width) << "image " << image.id;
    EXPECT_EQ(header.biHeight, 2 * image.height) << "image " << image.id;  // XOR and AND
    EXPECT_EQ(header.biPlanes, 1) << "image " << image.id;
    EXPECT_EQ(header.biBitCount, 4) << "image " << image.id;
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB)) << "image " << image.id;
  }
}

// The picture file: a 16-colour palette, then square images, one character a
// pixel, "-" transparent.
struct Picture {
  std::map<char, COLORREF> palette;
  std::vector<std::string> images;  // rows joined by newlines
};

// Reads line by line with two pieces of state: rowsLeft counts the rows still due for the current
// image, and inPalette tells whether colour lines are accepted. Empty lines and lines starting
// with '#' are dropped before either is looked at, so they don't count as rows.
Picture ParsePicture(const char* text) {
  Picture picture;
  std::istringstream in(text);
  std::string line;
  size_t rowsLeft = 0;
  bool inPalette = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    unsigned size = 0;
    unsigned rgb = 0;
    char c = 0;
    // Pending rows come first, so a row is taken as pixels even if its characters would also match
    // one of the forms below.
    if (rowsLeft) {
      picture.images.back() += line + "\n";
      --rowsLeft;
    } else if (line == "palette") {
      inPalette = true;
    } else if (std::sscanf(line.c_str(), "image %u", &size) == 1) {
      picture.images.emplace_back();
      rowsLeft = size;
      inPalette = false;
    } else if (inPalette && std::sscanf(line.c_str(), "%c %x", &c, &rgb) == 2) {
      // The file writes colours as RRGGBB while a COLORREF keeps red in its lowest byte. For
      // example, 804020 splits into 0x80, 0x40 and 0x20 and is stored as 0x00204080.
      picture.palette[c] = RGB(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    }
  }
  return picture;
}

// Draws an icon over a background colour that the palette lacks and reads
// the pixels back as picture rows ('?' for a colour not in the palette).
std::string Render(HICON icon, int size, const Picture& picture) {
  const COLORREF background = RGB(0xFF, 0x00, 0xFF);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  // The negative height makes the bitmap top-down, so row 0 in memory is the top row, as in the
  // picture file. At 32 bits a pixel the rows have no padding, and y * size + x finds a pixel
  // directly.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all = {0, 0, size, size};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  // GDI may batch drawing calls, so they must be finished before the bitmap's memory is read
  // directly.
  GdiFlush();

  std::string rows;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      DWORD p = static_cast<DWORD*>(bits)[y * size + x];  // 0x00RRGGBB
      COLORREF colour = RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
      // A palette match below replaces this first guess, so '?' remains just for a colour that is
      // neither the background nor in the palette.
      char c = colour == background ? '-' : '?';
      for (const auto& [key, value] : picture.palette)
        if (value == colour)
          c = key;
      rows += c;
    }
    rows += '\n';
  }
  // A bitmap can't be deleted while it is selected into a device context, so the old one goes back
  // first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return rows;
}

// The images of an icon file as the generator wrote it: its directory's
// entries, each pointing at one image.
std::vector<std::vector<BYTE>> ImagesOfIconFile(const wchar_t* path) {
  std::vector<std::vector<BYTE>> images;
  std::ifstream in(path, std::ios::binary);
  const std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteReader r(file);
  r.Word();  // reserved
  r.Word();  // icons
  const WORD count = r.Word();
  for (WORD i = 0; i < count && !r.Overrun(); ++i) {
    r.Skip(8);  // size, colours, reserved, planes, bits
    const DWORD bytes = r.Dword(), offset = r.Dword();
    if (offset + bytes <= file.size())
      images.emplace_back(file.begin() + offset, file.begin() + offset + bytes);
  }
  return images;
}

// Catches a generator that mixes up row order, nibble order, the colour
// channels or the mask: the program's icon as compiled, and the generator's
// file of a picture that no mirror maps onto itself.
TEST(Icon, ImagesShowThePicture) {
  std::vector<std::vector<BYTE>> compiled;
  for (const IconEntry& image : kImages)
    compiled.push_back(ResourceBytes(RT_ICON, MAKEINTRESOURCEW(image.id)));
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::vector<BYTE>> images;
  };
  const Case cases[] = {
      {"the program's icon", kIconPicture, compiled},
      {"an asymmetric picture", kAsymmetricPicture, ImagesOfIconFile(VELMORA_ASYMMETRIC_ICON)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture picture = ParsePicture(c.text);
    ASSERT_EQ(picture.palette.size(), 16u);
    ASSERT_EQ(picture.images.size(), c.images.size());
    for (size_t i = 0; i < c.images.size(); ++i) {
      const std::vector<BYTE>& bits = c.images[i];
      ASSERT_GE(bits.size(), sizeof(BITMAPINFOHEADER)) << "image " << i;
      BITMAPINFOHEADER header;
      std::memcpy(&header, bits.data(), sizeof header);
      const int size = header.biWidth;
      HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(bits.data()), static_cast<DWORD>(bits.size()), TRUE,
                                            0x00030000, size, size, LR_DEFAULTCOLOR);
      ASSERT_NE(icon, nullptr) << "image " << i;
      EXPECT_EQ(Render(icon, size, picture), picture.images[i]) << "image " << i;
      DestroyIcon(icon);
    }
  }
}

}  // namespace
