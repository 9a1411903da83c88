// A window of the game: named as the game names it, with a Tag that selects
// its use, a modal result, and the components it owns found by their names
// (so that the per-form text files can address them). A form is made once,
// the first time the program reaches it, and shown and hidden from then on.
#pragma once

#include <QEventLoop>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ardensk::gui {

// One line of a form's component table: what to make, where, under which
// name, and which member of the form holds it.
struct ComponentRow {
    QWidget* (*make)(QWidget* parent);        ///< creates the component on its parent
    std::string parent;                       ///< name of an earlier row; empty for the form itself
    std::string name;                         ///< the name the per-form text files address it by
    std::function<void(QWidget*)> bind;       ///< stores it in the form's member; empty when reached by name
};

// A row making a component of type T, stored in `member` when one is given.
template <class T>
ComponentRow component_row(std::string parent, std::string name, T** member = nullptr)
{
    ComponentRow row{[](QWidget* on) -> QWidget* { return new T(on); }, std::move(parent), std::move(name), {}};
    if (member) row.bind = [member](QWidget* made) { *member = static_cast<T*>(made); };
    return row;
}

// A form's component table that names a component twice, has an empty
// name, or places a component on a parent no earlier row makes.
struct ComponentTableError : std::logic_error {
    using std::logic_error::logic_error;
};

// Results of a modal window.
enum ModalResult : int {
    MODAL_NONE = 0,
    MODAL_OK = 1,
    MODAL_CANCEL = 2,
};

class Form : public QWidget {
public:
    explicit Form(std::string_view name, QWidget* parent = nullptr);

    const std::string& form_name() const { return name_; }

    int Tag = 0;
    int modal_result = MODAL_NONE;

    // Shows the window modally and returns its modal result once
    // close_modal ends it (or the window is closed: MODAL_CANCEL).
    int show_modal();
    void close_modal(int result);
    bool showing_modal() const { return loop_.isRunning(); }

    // Called each time the window becomes the active window.
    std::function<void()> on_activate;
    // Called each time show_modal is about to show the window, before it
    // can take any input.
    std::function<void()> on_show_modal;
    std::function<void(int key)> on_key_down;
    // A key released; `ctrl_held` is whether Ctrl is still held after it.
    std::function<void(int key, bool ctrl_held)> on_key_up;
    std::function<void(const std::string& text)> on_key_press;
    std::function<void()> on_mouse_down;

    // Components in the order they were made; the per-form text files walk
    // them in this order.
    void register_component(QWidget* component) { components_.push_back(component); }
    const std::vector<QWidget*>& components() const { return components_; }

    template <class T>
    T* component(std::string_view name) const
    {
        for (QWidget* w : components_)
            if (w->objectName().toStdString() == name)
                if (auto* typed = dynamic_cast<T*>(w)) return typed;
        return nullptr;
    }

    // Makes the components of `table` in its order, after checking the
    // whole table: on a fault nothing is made and ComponentTableError
    // names the row.
    void create_components(const std::vector<ComponentRow>& table);

    // The component of that name and type; a name the form does not have
    // throws ComponentTableError rather than giving a null component.
    template <class T>
    T* named(std::string_view name) const
    {
        if (T* found = component<T>(name)) return found;
        throw ComponentTableError(name_ + " has no component " + std::string(name));
    }

    // Moves and sizes the window to cover the screen at 0,0.
    void fill_screen();

    // Moves the window to the middle of the window that is active now (the
    // map, where the game asks its questions), or of the screen when no
    // other window is active, keeping it on the screen.
    void centre_over_active_window();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::string name_;
    std::vector<QWidget*> components_;
    QEventLoop loop_;
};

// Waits about `milliseconds` while the program goes on with its own events
// (painting, timers) but takes no input from the player: a short pause in
// which the screen shows something.
void pause_with_events(int milliseconds);

// Makes a component of type T on `parent`, named and registered with the form.
template <class T>
T* make_component(Form& form, QWidget* parent, const char* name)
{
    auto* component = new T(parent);
    component->setObjectName(name);
    form.register_component(component);
    return component;
}

// The size of the screen the game's windows fill.
QSize screen_size();

}  // namespace ardensk::gui
