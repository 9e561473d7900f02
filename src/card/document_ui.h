// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document asks the user: whether to save changes, where Save As
// writes, which picture New Bitmap adds, and the two media setup dialogs.
// The editor installs one; without it (cardwise-cli, tests of the model)
// every question is answered Cancel and nothing is chosen.

#include "card/card_sides.h"
#include "card/label_sheet.h"
#include "platform/geometry.h"
#include "platform/prompts.h"

#include <QString>
#include <optional>

// Setup QSL: the card's size, its other side and its sheet of cards; the
// template's own path (empty until saved) for choosing the other side.
struct CardSetup {
    Size size;
    CardSides sides;
    QString templatePath;
};

class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // "Save changes to %1?" with Yes, No and Cancel; `name` is the file
    // name, or the title of a template never saved.
    virtual Answer askSaveChanges(const QString& name) = 0;
    // The file Save As writes; `proposed` is the name or path it starts
    // from. Nothing on Cancel.
    virtual std::optional<QString> saveAsPath(const QString& proposed) = 0;
    // The picture file New Bitmap adds; nothing on Cancel.
    virtual std::optional<QString> pictureFile() = 0;
    // The card size (width, height in 0.001 in) and the label sheet; the
    // new values on OK, nothing on Cancel.
    virtual std::optional<Size> editCardSize(Size size) = 0;
    virtual std::optional<LabelSheet> editLabelSheet(const LabelSheet& sheet) = 0;
    // Setup QSL as a whole, changed in place on OK (true); by default
    // only the size is asked.
    virtual bool editCardSetup(CardSetup& setup);
    // Where the document reports a file it could not read or write.
    virtual Prompts& prompts() const = 0;

    // Cancel and nothing, for every question; messages to stderr.
    static DocumentUi& headless();
};
