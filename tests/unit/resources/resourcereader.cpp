/*
 * Fetches resource bytes from one module and turns them into structures that tests can compare.
 * ResourceBytes() copies a resource out of the module that ResourceModule() picks once per
 * process, and ParseDialog() and ParseVersion() walk such a copy with a ByteReader. Reads past the
 * end yield zeros instead of failing, so the parsers depend on their loop conditions to stop on
 * truncated data. Positions count from the start of the buffer, and alignment is relative to that
 * start.
 */
#include "resourcereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The file named by VELMORA_RESOURCE_MODULE; empty when there is none.
static std::wstring NamedModulePath() {
  wchar_t path[MAX_PATH];
  DWORD n = GetEnvironmentVariableW(L"VELMORA_RESOURCE_MODULE", path, MAX_PATH);
  return n == 0 || n >= MAX_PATH ? std::wstring() : std::wstring(path, n);
}

HMODULE ResourceModule() {
  // The initializer runs on the first call alone; later calls share the handle, which stays loaded
  // until the process ends.
  static const HMODULE module = [] {
    const std::wstring path = NamedModulePath();
    if (path.empty())
      return GetModuleHandleW(nullptr);
    HMODULE loaded = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!loaded) {
      std::fprintf(stderr, "cannot load %ls: error %lu\n", path.c_str(), GetLastError());
      std::exit(1);
    }
    return loaded;
  }();
  return module;
}

std::wstring ResourceModulePath() {
  std::wstring path = NamedModulePath();
  if (path.empty()) {
    wchar_t own[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, own, MAX_PATH);
    // A result of MAX_PATH means the path was cut off, and an empty path is returned rather than a
    // truncated one.
    path.assign(own, n < MAX_PATH ? n : 0);
  }
  return path;
}

std::vector<BYTE> ResourceBytes(LPCWSTR type, LPCWSTR name) {
  HMODULE module = ResourceModule();
  HRSRC found = FindResourceW(module, name, type);
  // A missing resource gives an empty vector, which callers test for. Note that FindResourceW
  // takes the name before the type, the reverse of this function.
  if (!found)
    return {};
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  if (!data)
    return {};
  return std::vector<BYTE>(data, data + SizeofResource(module, found));
}

NameOrId Id(WORD id) { return {true, id, {}}; }
NameOrId Name(const std::wstring& name) { return {false, 0, name}; }

// Only the member that isId selects is compared. Id(0) and an empty Name() therefore differ.
bool operator==(const NameOrId& a, const NameOrId& b) {
  return a.isId == b.isId && (a.isId ? a.id == b.id : a.name == b.name);
}

void PrintTo(const NameOrId& v, std::ostream* os) {
  if (v.isId)
    *os << "#" << v.id;
  else
    *os << ::testing::PrintToString(v.name);
}

BYTE ByteReader::Byte() {
  if (m_pos >= m_bytes.size()) {
    m_overrun = true;
    return 0;
  }
  return m_bytes[m_pos++];
}

WORD ByteReader::Word() {
  // The low byte is read in its own statement because C++ doesn't fix the order in which the
  // operands of | are evaluated. Bytes 07 04 give 0x0407.
  BYTE lo = Byte();
  return static_cast<WORD>(lo | Byte() << 8);
}

DWORD ByteReader::Dword() {
  WORD lo = Word();
  return lo | static_cast<DWORD>(Word()) << 16;
}

std::wstring ByteReader::String() {
  std::wstring s;
  // The terminating zero is consumed too. At the end of the data Word() returns zero, so an
  // unterminated string also ends the loop.
  while (WORD c = Word())
    s += static_cast<wchar_t>(c);
  return s;
}

NameOrId ByteReader::ReadNameOrId() {
  if (m_pos + 1 < m_bytes.size() && m_bytes[m_pos] == 0xFF && m_bytes[m_pos + 1] == 0xFF) {
    Skip(2);
    return Id(Word());
  }
  return Name(String());
}

bool operator==(const DialogItem& a, const DialogItem& b) {
  return a.style == b.style && a.exStyle == b.exStyle && a.x == b.x && a.y == b.y &&
         a.cx == b.cx && a.cy == b.cy && a.id == b.id && a.windowClass == b.windowClass &&
         a.text == b.text;
}

void PrintTo(const DialogItem& v, std::ostream* os) {
  char head[128];
  std::snprintf(head, sizeof head, "{style 0x%08lX, ex 0x%lX, (%d, %d) %d x %d, id 0x%lX, class ",
                v.style, v.exStyle, v.x, v.y, v.cx, v.cy, v.id);
  *os << head << ::testing::PrintToString(v.windowClass) << ", text "
      << ::testing::PrintToString(v.text) << "}";
}

DialogTemplate ParseDialog(const std::vector<BYTE>& bytes) {
  DialogTemplate t;
  ByteReader r(bytes);
  WORD count = 0;
  // The signature is peeked at before anything is read, since the two forms store style and
  // exStyle in opposite order. In a standard template these two bytes are the high half of the
  // style.
  t.extended = bytes.size() >= 4 && bytes[2] == 0xFF && bytes[3] == 0xFF;
  if (t.extended) {
    t.version = r.Word();
    t.signature = r.Word();
    t.helpId = r.Dword();
    t.exStyle = r.Dword();
    t.style = r.Dword();
  } else {
    t.style = r.Dword();
    t.exStyle = r.Dword();
  }
  count = r.Word();
  t.x = static_cast<short>(r.Word());
  t.y = static_cast<short>(r.Word());
  t.cx = static_cast<short>(r.Word());
  t.cy = static_cast<short>(r.Word());
  t.menu = r.ReadNameOrId();
  t.windowClass = r.ReadNameOrId();
  t.title = r.String();
  if (t.style & DS_SETFONT) {
    t.pointSize = r.Word();
    if (t.extended) {
      t.weight = r.Word();
      t.italic = r.Byte();
      t.charset = r.Byte();
    }
    t.face = r.String();
  }
  // Checking for overrun keeps a truncated template with a large count from producing a long run
  // of zeroed items. The item during which the data ran out is still added.
  for (WORD i = 0; i < count && !r.Overrun(); ++i) {
    r.Align(4);
    DialogItem item{};
    if (t.extended) {
      r.Dword();  // help id
      item.exStyle = r.Dword();
      item.style = r.Dword();
    } else {
      item.style = r.Dword();
      item.exStyle = r.Dword();
    }
    item.x = static_cast<short>(r.Word());
    item.y = static_cast<short>(r.Word());
    item.cx = static_cast<short>(r.Word());
    item.cy = static_cast<short>(r.Word());
    item.id = t.extended ? r.Dword() : r.Word();
    item.windowClass = r.ReadNameOrId();
    item.text = r.ReadNameOrId();
    r.Skip(r.Word());  // creation data
    t.items.push_back(item);
  }
  t.overrun = r.Overrun();
  return t;
}

std::wstring VersionNode::Text() const {
  std::wstring s;
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    wchar_t c = static_cast<wchar_t>(value[i] | value[i + 1] << 8);
    if (!c)
      break;
    s += c;
  }
  return s;
}

// Each node: wLength, wValueLength, wType, the key, then at DWORD boundaries
// the value and the children, up to wLength bytes from the node's start.
static VersionNode ParseVersionNode(const std::vector<BYTE>& bytes, size_t start) {
  VersionNode node;
  ByteReader r(bytes, start);
  // The stored length is limited to the buffer, so a wrong one can't lead reads beyond it.
  size_t end = std::min(bytes.size(), start + r.Word());
  WORD valueLength = r.Word();
  node.type = r.Word();
  node.key = r.String();
  r.Align(4);
  // For text the value length counts characters, otherwise bytes. "Velmora" with its NUL has
  // length 8 and takes 16 bytes.
  size_t valueBytes = node.type == 1 ? 2u * valueLength : valueLength;
  size_t valueEnd = std::min(end, r.Pos() + valueBytes);
  if (r.Pos() < valueEnd)
    node.value.assign(bytes.begin() + r.Pos(), bytes.begin() + valueEnd);
  r.Skip(valueBytes);
  r.Align(4);
  while (r.Pos() + 6 <= end) {
    ByteReader child(bytes, r.Pos());
    WORD length = child.Word();
    // Six bytes are the three header words. A shorter length, zero above all, would make the loop
    // advance too little or not at all.
    if (length < 6)
      break;
    node.children.push_back(ParseVersionNode(bytes, r.Pos()));
    r.Skip(length);
    r.Align(4);
  }
  return node;
}

VersionNode ParseVersion(const std::vector<BYTE>& bytes) { return ParseVersionNode(bytes, 0); }
