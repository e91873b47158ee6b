// File: fake_registry.h
// An in-memory control registry for testing handlers without a window: text boxes keep
// the single-line rules, the edit box keeps texts unchanged, and processWaitingEvents runs
// the events a test queued beforehand.
#pragma once

#include "base/text.h"
#include "registry/registry.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillet::testing {

class FakeRegistry : public registry::Registry {
public:
    struct Control {
        std::string text;
        int number = 0;
        int caret = 0;
        bool multiLine = false;
        std::vector<std::string> items;
    };

    FakeRegistry() {
        for (const char* name : {"txtCalc", "txtRez", "cboMem", "cboConst"})
            m_controls[key(name)] = {};
        m_controls[key("Edit1")].multiLine = true;
        m_controls[key("spnPrec")].number = 2;
    }

    Control& control(registry::Name name) {
        const auto it = m_controls.find(key(name));
        if (it == m_controls.end())
            throw std::out_of_range("no control " + std::string(name));
        return it->second;
    }

    // Every write of a Value, in order: "control=text" (control names in lower case).
    std::vector<std::string> writes;
    // The control that has the focus ("" for none) and how often focus was given.
    std::string focus;
    int focusCount = 0;
    // Events waiting for the next processWaitingEvents, and how many passes ran.
    std::deque<std::function<void()>> waiting;
    int passes = 0;

    std::string value(registry::Name, registry::Name c) override { return control(c).text; }
    void setValue(registry::Name, registry::Name c, std::string_view text) override {
        Control& ctl = control(c);
        std::string t(text);
        if (base::isBlankText(t))
            t.clear();
        else if (!ctl.multiLine)
            t = base::trimTrailingBlanks(t);
        if (t == ctl.text)
            return;
        ctl.text = t;
        ctl.caret = 0; // a new text puts the caret at its start, as in the window
        writes.push_back(key(c) + "=" + t);
    }
    void appendValue(registry::Name w, registry::Name c, std::string_view text) override {
        setValue(w, c, value(w, c).append(text));
    }
    int valueNumber(registry::Name, registry::Name c) override { return control(c).number; }
    void setValueNumber(registry::Name, registry::Name c, int v) override { control(c).number = v; }
    int caretPos(registry::Name, registry::Name c) override { return control(c).caret; }
    void setCaretPos(registry::Name, registry::Name c, int p) override {
        Control& ctl = control(c);
        ctl.caret = std::clamp(p, 0, static_cast<int>(ctl.text.size()));
    }
    void setFocus(registry::Name, registry::Name c) override {
        focus = key(c);
        ++focusCount;
        control(c).caret = static_cast<int>(control(c).text.size());
    }
    std::string item(registry::Name, registry::Name c, int n) override {
        const auto& items = control(c).items;
        return n >= 1 && n <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(n - 1)] : std::string{};
    }
    std::string displayValue(registry::Name w, registry::Name c) override {
        return item(w, c, control(c).number);
    }
    void addItem(registry::Name, registry::Name c, std::string_view text) override {
        control(c).items.emplace_back(text);
    }
    std::string caption(registry::Name, registry::Name) override { return {}; }
    std::string picture(registry::Name, registry::Name) override { return {}; }
    void setPicture(registry::Name, registry::Name, std::string_view) override {}
    int height(registry::Name) override { return m_height; }
    void setHeight(registry::Name, int h) override { m_height = h; }
    int width(registry::Name) override { return 410; }
    [[noreturn]] void release(registry::Name) override { throw std::runtime_error("released"); }
    void minimize(registry::Name) override {}
    void on(registry::Name, registry::Name, registry::Event, registry::Handler) override {}
    void processWaitingEvents() override {
        ++passes;
        auto batch = std::move(waiting);
        waiting.clear();
        for (auto& event : batch)
            event();
    }

private:
    // Names are kept in lower case, so that lookups ignore case.
    static std::string key(registry::Name name) { return base::lowerAscii(name); }

    std::map<std::string, Control> m_controls;
    int m_height = 80;
};

} // namespace quillet::testing
