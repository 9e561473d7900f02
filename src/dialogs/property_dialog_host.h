#pragma once
// The program's ObjectDialogHost: makes the property dialog of an object's
// kind, modeless, on top of the main window, and repaints the card view.

#include "card/object_dialog.h"
#include "dialogs/property_dialog.h"

#include <QPointer>
#include <functional>

class PropertyDialogHost : public ObjectDialogHost {
public:
    // mainWindow owns the dialogs' windows (stacking); repaintView
    // invalidates the card view without erasing.
    PropertyDialogHost(QWidget* mainWindow, PropertyDialogContext context, std::function<void()> repaintView);

    std::unique_ptr<ObjectDialog> createDialog(CGrBase& object) override;
    void repaintView() override;

private:
    QPointer<QWidget> mainWindow_;
    PropertyDialogContext context_;
    std::function<void()> repaintView_;
};

// The dialog window behind an ObjectDialog, or null (for tests).
PropertyDialog* propertyDialogOf(const ObjectDialog* dialog);
