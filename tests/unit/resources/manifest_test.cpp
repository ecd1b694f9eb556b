// The application manifest as the system itself reads it when the program
// starts: an activation context made from the module's manifest resource,
// asked for what it declares.
#include "resourcereader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class Manifest : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = ResourceModulePath();
    ACTCTXW request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    m_context = CreateActCtxW(&request);
    ASSERT_NE(m_context, INVALID_HANDLE_VALUE)
        << "the system reads no manifest from " << ::testing::PrintToString(path) << ": error "
        << GetLastError();
  }

  void TearDown() override {
    if (m_context != INVALID_HANDLE_VALUE)
      ReleaseActCtx(m_context);
  }

  // The value of a windowsSettings element; "(none)" when there is none.
  std::wstring Setting(LPCWSTR ns, LPCWSTR name) const {
    wchar_t value[64] = L"";
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, m_context, ns, name, value, 64, &written))
      return L"(none)";
    return value;
  }

  // What QueryActCtxW answers for one information class.
  std::vector<BYTE> Query(ULONG infoClass, const void* subInstance = nullptr) const {
    SIZE_T needed = 0;
    QueryActCtxW(0, m_context, const_cast<void*>(subInstance), infoClass, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    EXPECT_TRUE(needed && QueryActCtxW(0, m_context, const_cast<void*>(subInstance), infoClass,
                                       info.data(), info.size(), &needed))
        << "class " << infoClass << ": error " << GetLastError();
    return info;
  }

  HANDLE m_context = INVALID_HANDLE_VALUE;
};

// Aware of the system's DPI, on every Windows: the newer dpiAwareness element,
// which Windows 10 and later would take before dpiAware, stays away.
TEST_F(Manifest, DeclaresAwarenessOfTheSystemsDpi) {
  const struct {
    LPCWSTR ns, name, value;
  } settings[] = {
      {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true"},
      {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"(none)"},
  };
  for (const auto& s : settings)
    EXPECT_EQ(Setting(s.ns, s.name), s.value) << ::testing::PrintToString(std::wstring(s.name));
}

TEST_F(Manifest, RunsAsTheInvokerWithoutUiAccess) {
  std::vector<BYTE> info = Query(RunlevelInformationInActivationContext);
  ASSERT_GE(info.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
  const auto* level = reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(info.data());
  EXPECT_EQ(level->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_EQ(level->UiAccess, 0u);
}

// The answer starts with the number of ids. Its elements have one layout on
// older systems and a longer one on newer (Wine's among them), so the ids are
// found by their bytes, and their order by where they stand.
TEST_F(Manifest, ListsEveryWindowsFromVistaOnAsSupported) {
  const struct {
    const char* windows;
    GUID id;
  } supported[] = {
      {"Vista", {0xe2011457, 0x1546, 0x43c5, {0xa5, 0xfe, 0x00, 0x8d, 0xee, 0xe3, 0xd3, 0xf0}}},
      {"7", {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}}},
      {"8", {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}}},
      {"8.1", {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}}},
      {"10 and 11", {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}}},
  };
  std::vector<BYTE> info = Query(CompatibilityInformationInActivationContext);
  ASSERT_GE(info.size(), sizeof(DWORD));
  const std::string bytes(info.begin(), info.end());

  std::vector<std::string> expected;
  std::map<size_t, std::string> found;  // by where the id stands
  for (const auto& os : supported) {
    expected.push_back(os.windows);
    const size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&os.id), sizeof os.id));
    if (at != std::string::npos)
      found[at] = os.windows;
  }
  std::vector<std::string> inOrder;
  for (const auto& entry : found)
    inOrder.push_back(entry.second);
  EXPECT_EQ(inOrder, expected);
  EXPECT_EQ(reinterpret_cast<const ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION*>(info.data())->ElementCount,
            expected.size());
}

// The assembly's identity carries the version that the version block carries.
TEST_F(Manifest, NamesTheProgramsVersion) {
  std::vector<BYTE> block = ResourceBytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(!block.empty() &&
              VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
  wchar_t version[64];
  std::swprintf(version, 64, L"version=\"%u.%u.%u.%u\"", unsigned{HIWORD(fixed->dwFileVersionMS)},
                unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
                unsigned{LOWORD(fixed->dwFileVersionLS)});

  const DWORD root = 1;  // the application's own manifest
  std::vector<BYTE> info = Query(AssemblyDetailedInformationInActivationContext, &root);
  ASSERT_GE(info.size(), sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION));
  const auto* assembly =
      reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(info.data());
  ASSERT_NE(assembly->lpAssemblyEncodedAssemblyIdentity, nullptr);
  const std::wstring identity = assembly->lpAssemblyEncodedAssemblyIdentity;
  EXPECT_NE(identity.find(version), std::wstring::npos)
      << ::testing::PrintToString(identity) << " lacks " << ::testing::PrintToString(std::wstring(version));
  EXPECT_EQ(identity.rfind(L"Velmora,", 0), 0u) << ::testing::PrintToString(identity);
}

}  // namespace
