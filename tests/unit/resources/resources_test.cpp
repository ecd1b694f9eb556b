// Which resources the module holds, the string table and the version block.
#include "resourcenumbers.h"
#include "resourcereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One resource as the enumeration reports it; a numbered type or name is
// written "#n".
struct Entry {
  std::wstring type, name;
  WORD language;
  // Orders by type, then name, then language, the first two compared as text, so "#14" comes
  // before "#3". Both lists of the test are sorted with this operator, so the order need not be
  // numeric.
  bool operator<(const Entry& o) const {
    return std::tie(type, name, language) < std::tie(o.type, o.name, o.language);
  }
  bool operator==(const Entry& o) const {
    return type == o.type && name == o.name && language == o.language;
  }
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails; without it an Entry
// would be shown as raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
  char language[16];
  std::snprintf(language, sizeof language, "0x%04X", e.language);
  *os << ::testing::PrintToString(e.type) << " " << ::testing::PrintToString(e.name) << " "
      << language;
}

std::wstring Number(ULONG_PTR n) { return L"#" + std::to_wstring(n); }

// A type or name pointer may carry a small number instead of an address: MAKEINTRESOURCEW(3)
// becomes "#3". The check comes first because reading such a value as a string would dereference
// address 3.
std::wstring Key(LPCWSTR typeOrName) {
  if (IS_INTRESOURCE(typeOrName))
    return Number(reinterpret_cast<ULONG_PTR>(typeOrName));
  return typeOrName;
}

// Innermost of three callbacks: AddType enumerates the names of a type, AddName the languages of a
// name, and here one Entry goes into the vector whose address travels through them as param. A
// name stored in two languages therefore yields two entries. Returning TRUE keeps the enumeration
// going; FALSE would end it early.
BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
  reinterpret_cast<std::vector<Entry>*>(param)->push_back({Key(type), Key(name), language});
  return TRUE;
}

BOOL CALLBACK AddName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  EnumResourceLanguagesW(module, type, name, AddLanguage, param);
  return TRUE;
}

BOOL CALLBACK AddType(HMODULE module, LPWSTR type, LONG_PTR param) {
  EnumResourceNamesW(module, type, AddName, param);
  return TRUE;
}

// Every resource is German (Germany), and there is nothing else: in particular
// a single string block, the one that holds string 101.
TEST(Resources, ExactlyTheProgramsResourcesAllInGerman) {
  std::vector<Entry> found;
  EnumResourceTypesW(ResourceModule(), AddType, reinterpret_cast<LONG_PTR>(&found));
  // With both lists sorted, the order of enumeration does not matter, yet a missing, extra or
  // repeated resource still makes them differ.
  std::sort(found.begin(), found.end());

  const WORD german = 0x0407;  // LANG_GERMAN, SUBLANG_GERMAN
  // Strings are stored in blocks of 16, numbered from 1: for id 101, 101 / 16 + 1 = 7, and block 7
  // covers ids 96 to 111. A string outside that range would add another type 6 entry and fail the
  // comparison.
  std::vector<Entry> expected = {
      {Number(3), Number(1), german},                      // RT_ICON, the 32 x 32 image
      {Number(3), Number(2), german},                      // RT_ICON, the 16 x 16 image
      {Number(5), Number(kAboutBoxTemplate), german},           // RT_DIALOG
      {Number(5), Number(kMainDialogTemplate), german},     // RT_DIALOG
      {Number(6), Number(kAboutEntryText / 16 + 1), german},  // RT_STRING, ids 96 to 111
      {Number(14), Number(kIconResource), german},         // RT_GROUP_ICON
      {Number(16), Number(VS_VERSION_INFO), german},       // RT_VERSION
      {Number(24), Number(1), german},                     // RT_MANIFEST, the application's
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
}

TEST(Resources, StringBlockHoldsOnlyTheAboutEntry) {
  for (UINT id = 96; id < 112; ++id) {
    wchar_t text[64] = L"";
    int length = LoadStringW(ResourceModule(), id, text, 64);
    // LoadStringW returns the length without the NUL, and 0 for an id that has no text, so an
    // unused slot compares as the empty string.
    EXPECT_EQ(std::wstring(text, length), id == kAboutEntryText ? L"Inf&o über Velmora..." : L"")
        << "string " << id;
  }
}

TEST(Resources, VersionFixedPart) {
  std::vector<BYTE> block = ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
  ASSERT_FALSE(block.empty());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  // VerQueryValueW hands back a pointer into block, not a copy, so block has to outlive fixed.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
  ASSERT_EQ(size, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwStrucVersion, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0x1u);
  EXPECT_EQ(fixed->dwFileOS, 0x4u);
  EXPECT_EQ(fixed->dwFileType, 0x1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  EXPECT_EQ(fixed->dwFileDateMS, 0u);
  EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

// Takes direct children only, in stored order, so one comparison checks their number, names and
// order.
std::vector<std::wstring> Keys(const VersionNode& node) {
  std::vector<std::wstring> keys;
  for (const VersionNode& child : node.children)
    keys.push_back(child.key);
  return keys;
}

// The tree holds exactly one German Unicode string table with these strings,
// in this order, and the system's reader finds each of them.
TEST(Resources, VersionStringsAndTranslation) {
  const std::vector<std::pair<std::wstring, std::wstring>> strings = {
      {L"CompanyName", L""},
      {L"FileDescription", L"MFC-Anwendung Velmora"},
      {L"FileVersion", L"1, 0, 0, 1"},
      {L"InternalName", L"Velmora"},
      {L"LegalCopyright", L"Copyright (C) 2026 Velmora-Team"},
      {L"LegalTrademarks", L""},
      {L"OriginalFilename", L"Velmora.EXE"},
      {L"ProductName", L"Anwendung Velmora"},
      {L"ProductVersion", L"1, 0, 0, 1"},
  };
  std::vector<BYTE> block = ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
  ASSERT_FALSE(block.empty());
  VersionNode root = ParseVersion(block);
  EXPECT_EQ(root.key, L"VS_VERSION_INFO");
  // Asserted rather than expected, because children[0] and children[1] are indexed below.
  ASSERT_EQ(Keys(root), (std::vector<std::wstring>{L"StringFileInfo", L"VarFileInfo"}));
  const VersionNode& fileInfo = root.children[0];
  // The key is a language and a code page in hexadecimal: 0407 is German (Germany), 04B0 is 1200,
  // Unicode.
  ASSERT_EQ(Keys(fileInfo), std::vector<std::wstring>{L"040704B0"});

  const VersionNode& table = fileInfo.children[0];
  std::vector<std::pair<std::wstring, std::wstring>> stored;
  for (const VersionNode& s : table.children) {
    EXPECT_EQ(s.type, 1) << "not text: " << ::testing::PrintToString(s.key);
    stored.push_back({s.key, s.Text()});
  }
  EXPECT_EQ(stored, strings);

  for (const auto& [key, text] : strings) {
    std::wstring path = L"\\StringFileInfo\\040704B0\\" + key;
    wchar_t* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value),
                               &length))
        << ::testing::PrintToString(path);
    EXPECT_EQ(std::wstring(value), text);
  }

  const VersionNode& varInfo = root.children[1];
  ASSERT_EQ(Keys(varInfo), std::vector<std::wstring>{L"Translation"});
  // Type 0 marks a binary value, here WORDs instead of text.
  EXPECT_EQ(varInfo.children[0].type, 0);
  WORD* translation = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &size));
  // One pair of language and code page takes two WORDs, 4 bytes; a second translation would make
  // it 8. The pair repeats the numbers in the table's key.
  ASSERT_EQ(size, 4u);
  EXPECT_EQ(translation[0], 0x0407);
  EXPECT_EQ(translation[1], 0x04B0);
}

}  // namespace
