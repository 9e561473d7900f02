#pragma once
// The seam between card objects and their modeless property dialogs, which
// are widgets and live above the model. The application installs a host;
// without one (tests, cardwise-cli) no dialog ever opens.

#include <memory>

class CGrBase;

// An open modeless property dialog.
class ObjectDialog {
public:
    virtual ~ObjectDialog() = default; // destroying closes its window, restores nothing
    virtual void refresh() = 0;        // reload every control from the object
    virtual void accept() = 0;         // the OK command (Edit Object sends it)
};

class ObjectDialogHost {
public:
    virtual ~ObjectDialogHost() = default;
    // The dialog for the object's kind, shown modeless; may return null.
    virtual std::unique_ptr<ObjectDialog> createDialog(CGrBase& object) = 0;
    // Invalidate the card view without erasing.
    virtual void repaintView() = 0;

    static ObjectDialogHost* instance();
    static void install(ObjectDialogHost* host); // null uninstalls
};
