// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/property_dialog_host.h"

#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/bitmap_dialog.h"
#include "dialogs/circle_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/rect_dialog.h"
#include "dialogs/text_dialog.h"

namespace {

// What the editor keeps per object: the handle of a dialog window that Qt
// owns. The editor destroys it from inside the dialog's own OK or Cancel
// handler (through the object's CloseDialog), so the window is only
// detached and hidden here and deleted later.
class DialogHandle : public ObjectDialog {
public:
    explicit DialogHandle(PropertyDialog* dialog) : dialog_(dialog) {}

    ~DialogHandle() override
    {
        if (!dialog_)
            return;
        dialog_->detach();
        dialog_->hide();
        dialog_->deleteLater();
    }

    void refresh() override
    {
        if (dialog_)
            dialog_->refresh();
    }

    void accept() override
    {
        // OK closes the dialog, and with it this handle: keep to locals.
        if (QPointer<PropertyDialog> dialog = dialog_)
            dialog->okCommand();
    }

    PropertyDialog* dialog() const { return dialog_; }

private:
    QPointer<PropertyDialog> dialog_;
};

} // namespace

PropertyDialogHost::PropertyDialogHost(QWidget* mainWindow, PropertyDialogContext context)
    : mainWindow_(mainWindow), context_(std::move(context))
{
}

std::unique_ptr<ObjectDialog> PropertyDialogHost::createDialog(CGrBase& object)
{
    PropertyDialog* dialog = nullptr;
    if (auto* rect = kindCast<CGrRect>(&object))
        dialog = new CRectDialog(*rect, context_, mainWindow_);
    else if (auto* circle = kindCast<CGrCircle>(&object))
        dialog = new CCircleDialog(*circle, context_, mainWindow_);
    else if (auto* line = kindCast<CGrLine>(&object))
        dialog = new CLineDialog(*line, context_, mainWindow_);
    else if (auto* barcode = kindCast<CGrBarcode>(&object))
        dialog = new CBarcodeDialog(*barcode, context_, mainWindow_);
    else if (auto* picture = kindCast<CGrPicture>(&object))
        dialog = new CBitmapDialog(*picture, context_, mainWindow_);
    else if (auto* text = kindCast<CGrText>(&object))
        dialog = new CTextDialog(*text, context_, mainWindow_);
    if (!dialog)
        return nullptr;
    // A window of its own, kept above the main window, never modal.
    dialog->setWindowFlag(Qt::Dialog);
    auto handle = std::make_unique<DialogHandle>(dialog);
    dialog->show();
    return handle;
}

PropertyDialog* propertyDialogOf(const ObjectDialog* dialog)
{
    const auto* handle = dynamic_cast<const DialogHandle*>(dialog);
    return handle ? handle->dialog() : nullptr;
}
