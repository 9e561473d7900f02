// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own modal asks beside the generic Prompts: an object's
// pop-up menu, the card size and label sheet dialogs and the QSL data
// dialog. The application hands the view the one built on its dialogs,
// tests a scripted one; the headless one chooses nothing and cancels.

#include "card/document_ui.h"
#include "card/label_sheet.h"
#include "platform/geometry.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

struct QslDataFields;

// An item of a pop-up menu; one with a submenu opens it, one with neither
// text nor command nor submenu is a separator.
struct PopupMenuItem {
    PopupMenuItem() = default;
    PopupMenuItem(QString text, int command, bool checked = false, bool enabled = true)
        : text(std::move(text)), command(command), checked(checked), enabled(enabled)
    {
    }

    QString text;
    int command = 0;
    bool checked = false;
    bool enabled = true;
    std::vector<PopupMenuItem> submenu;

    static PopupMenuItem separator() { return {}; }
    bool isSeparator() const { return text.isEmpty() && command == 0 && submenu.empty(); }
};

class EditorPrompts {
public:
    virtual ~EditorPrompts() = default;

    static EditorPrompts& headless();

    // A pop-up menu at the mouse cursor; the chosen command, or 0.
    virtual int popupMenu(const std::vector<PopupMenuItem>& items) = 0;
    // The card size dialog (width, height in 0.001 in) and the label sheet
    // dialog; the new values on OK, nothing on Cancel.
    virtual std::optional<Size> editCardSize(Size size) = 0;
    virtual std::optional<LabelSheet> editLabelSheet(const LabelSheet& sheet) = 0;
    // Setup QSL as a whole: the size, the other side, the sheet of cards;
    // changed in place on OK (true); by default only the size is asked.
    virtual bool editCardSetup(CardSetup& setup);
    // The QSL data dialog; true when it ended with OK (fields then updated).
    virtual bool editQslData(QslDataFields& fields) = 0;
};
