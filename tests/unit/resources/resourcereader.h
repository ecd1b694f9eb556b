// Reads resources back from a module and decodes the binary formats of dialog
// templates and version blocks, so that tests compare what the resource
// compiler really wrote.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

// The module whose resources are read: this executable, which links them in,
// or the executable named by the environment variable VELMORA_RESOURCE_MODULE,
// loaded as data. Ends the process when that file cannot be loaded, since a
// null module would silently stand for this executable.
HMODULE ResourceModule();

// The file of ResourceModule().
std::wstring ResourceModulePath();

// A copy of one resource of ResourceModule(); empty when there is none.
std::vector<BYTE> ResourceBytes(LPCWSTR type, LPCWSTR name);

// A name or number as resource formats store it: 0xFFFF and a number, or a
// NUL-terminated string (an empty one for "none").
struct NameOrId {
  bool isId = false;
  WORD id = 0;
  std::wstring name;
};
NameOrId Id(WORD id);
NameOrId Name(const std::wstring& name);
bool operator==(const NameOrId& a, const NameOrId& b);
void PrintTo(const NameOrId& v, std::ostream* os);

// Little-endian reader over resource bytes. A read past the end gives zero
// and marks the reader as overrun.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<BYTE>& bytes, size_t pos = 0)
      : m_bytes(bytes), m_pos(pos) {}
  BYTE Byte();
  WORD Word();
  DWORD Dword();
  std::wstring String();
  NameOrId ReadNameOrId();
  void Align(size_t n) { m_pos = (m_pos + n - 1) / n * n; }
  void Skip(size_t n) { m_pos += n; }
  size_t Pos() const { return m_pos; }
  bool Overrun() const { return m_overrun; }

 private:
  const std::vector<BYTE>& m_bytes;
  size_t m_pos;
  bool m_overrun = false;
};

struct DialogItem {
  DWORD style, exStyle;
  short x, y, cx, cy;
  DWORD id;
  NameOrId windowClass, text;
};
bool operator==(const DialogItem& a, const DialogItem& b);
void PrintTo(const DialogItem& v, std::ostream* os);

// A standard (DLGTEMPLATE) or extended (DLGTEMPLATEEX) dialog template. The
// fields that only the extended form has stay zero for a standard one.
struct DialogTemplate {
  bool extended = false;
  WORD version = 0, signature = 0;
  DWORD helpId = 0, exStyle = 0, style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  NameOrId menu, windowClass;
  std::wstring title;
  WORD pointSize = 0, weight = 0;
  BYTE italic = 0, charset = 0;
  std::wstring face;
  std::vector<DialogItem> items;
  bool overrun = false;  // the template ended before its last field
};
DialogTemplate ParseDialog(const std::vector<BYTE>& bytes);

// One node of a version block: VS_VERSIONINFO, StringFileInfo, a string
// table, a string, VarFileInfo, Translation.
struct VersionNode {
  std::wstring key;
  WORD type = 0;  // 1: the value is text
  std::vector<BYTE> value;
  std::vector<VersionNode> children;
  std::wstring Text() const;  // a text value up to its terminating NUL
};
VersionNode ParseVersion(const std::vector<BYTE>& bytes);
