// File: qt_registry.h
// The control registry on Qt 6 Widgets: the window build registers each window and control
// under its name, and handlers read and change them through registry::Registry, which hides
// where Qt's widgets behave otherwise than the program's controls.
#pragma once

#include "registry/registry.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>

class QWidget;

namespace quillet::ui {

class QtRegistry final : public registry::Registry {
public:
    QtRegistry();
    ~QtRegistry() override;
    QtRegistry(const QtRegistry&) = delete;
    QtRegistry& operator=(const QtRegistry&) = delete;

    // Registers a window under name; it must outlive the registry's use of it.
    void addWindow(registry::Name name, QWidget* window);

    // Registers a control of window, reachable by name from now on, and connects its
    // events. caption and picture are what Caption and Picture read back. Events raised
    // from now on run the handlers given to on(); initial values set before raise none.
    void addControl(registry::Name window, registry::Name name, QWidget* control,
                    std::string_view caption = {}, std::string_view picture = {});

    // The widget of a window or control, nullptr when no such name is registered.
    QWidget* window(registry::Name name) const;
    QWidget* control(registry::Name window, registry::Name name) const;

    // True while processWaitingEvents runs its pass.
    bool pumping() const { return m_pumping; }

    std::string value(registry::Name window, registry::Name control) override;
    void setValue(registry::Name window, registry::Name control, std::string_view text) override;
    void appendValue(registry::Name window, registry::Name control, std::string_view text) override;
    int valueNumber(registry::Name window, registry::Name control) override;
    void setValueNumber(registry::Name window, registry::Name control, int value) override;
    int caretPos(registry::Name window, registry::Name control) override;
    void setCaretPos(registry::Name window, registry::Name control, int position) override;
    void setFocus(registry::Name window, registry::Name control) override;
    std::string item(registry::Name window, registry::Name control, int n) override;
    std::string displayValue(registry::Name window, registry::Name control) override;
    void addItem(registry::Name window, registry::Name control, std::string_view text) override;
    std::string caption(registry::Name window, registry::Name control) override;
    std::string picture(registry::Name window, registry::Name control) override;
    void setPicture(registry::Name window, registry::Name control,
                    std::string_view resource) override;
    int height(registry::Name window) override;
    void setHeight(registry::Name window, int height) override;
    int width(registry::Name window) override;
    [[noreturn]] void release(registry::Name window) override;
    void minimize(registry::Name window) override;
    void on(registry::Name window, registry::Name control, registry::Event event,
            registry::Handler handler) override;
    void processWaitingEvents() override;

private:
    struct Entry;
    class PumpFilter;

    Entry* find(registry::Name window, registry::Name control) const;
    void connectEvents(Entry& entry);
    void raise(const Entry& entry, registry::Event event);

    std::map<std::string, QWidget*> m_windows;
    std::map<std::string, std::unique_ptr<Entry>> m_controls;
    std::map<std::string, registry::Handler> m_handlers;
    std::unique_ptr<PumpFilter> m_pumpFilter;
    bool m_pumping = false;
};

} // namespace quillet::ui
