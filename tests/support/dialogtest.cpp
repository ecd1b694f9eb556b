/*
 * Reduces the message box records and the fake's call log to plain lists that tests can compare.
 */
#include "dialogtest.h"

std::vector<std::wstring> DialogTest::BoxTexts() const
{
    std::vector<std::wstring> texts;
    for (const CMessageBoxWatcher::Box& box : boxes.Seen())
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> DialogTest::Trace(size_t from, const std::set<std::string>& methods) const
{
    std::vector<std::string> trace;
    const std::vector<FakeCall>& calls = fake.Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        // Notes carry object 0, but so does DirectDrawCreateEx, which therefore appears only when
        // its name is in methods.
        const bool bNote = calls[i].object == 0 && calls[i].method != "DirectDrawCreateEx";
        if (bNote || methods.count(calls[i].method))
            trace.push_back(calls[i].method);
    }
    return trace;
}
