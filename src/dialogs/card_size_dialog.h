// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card size dialog (template 154): the QSL card's width and height,
// shown in the display unit and rounded to whole length units; below them
// the card's other side (a template beside this one), the edge it is
// turned over, and the sheet of plain paper several cards print on.

#include "card/card_sides.h"
#include "card/template_file.h"
#include "dialogs/command_sender.h"
#include "dialogs/number_box.h"
#include "dialogs/placed_dialog.h"

#include <cstdint>

class Prompts;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
struct DisplayUnits;
class QPushButton;

class CCardSizeDialog : public CPlacedDialog {
    Q_OBJECT
public:
    // prompts: where a refused size is said; it outlives the dialog.
    CCardSizeDialog(IniFile* settings, Prompts& prompts, CommandSender sendCommand, const DisplayUnits& units,
                    QWidget* parent = nullptr);

    // Below this the template could not be read back.
    static constexpr int32_t kMinimumWidth = kOlderFormLimit + 1;

    int32_t width = 0;
    int32_t height = 0;
    // The other side and the sheet of cards; the template's own path (empty
    // until it is saved), from which the other side is named.
    CardSides sides;
    QString templatePath;

    QLineEdit* widthBox() const { return widthField_.box(); }
    QLineEdit* heightBox() const { return heightField_.box(); }
    QPushButton* unitsButton() const { return unitsButton_; }
    QLineEdit* otherSideBox() const { return otherSideBox_; }
    QPushButton* chooseOtherSideButton() const { return chooseButton_; }
    QCheckBox* contactSideBox() const { return contactSideBox_; }
    QComboBox* flipBox() const { return flipBox_; }
    QGroupBox* cardSheetBox() const { return cardSheetBox_; }
    QSpinBox* cardCountBox() const { return cardCountBox_; }
    QDoubleSpinBox* gapBox() const { return gapBox_; }
    QComboBox* paperBox() const { return paperBox_; }

    void accept() override;

protected:
    void loadData() override;

private:
    void cycleUnits();
    void chooseOtherSide();

    Prompts& prompts_;
    CommandSender sendCommand_;
    const DisplayUnits& units_;
    LengthField widthField_;
    LengthField heightField_;
    QPushButton* unitsButton_;
    QLineEdit* otherSideBox_;
    QPushButton* chooseButton_;
    QCheckBox* contactSideBox_;
    QComboBox* flipBox_;
    QGroupBox* cardSheetBox_;
    QSpinBox* cardCountBox_;
    QDoubleSpinBox* gapBox_;
    QComboBox* paperBox_;
    PaperSize paper_; // the sheet's paper as the template brought it
};
