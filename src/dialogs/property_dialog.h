// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the five modeless property dialogs. Every change in a box,
// check box, radio button or colour control is written into the object at
// once (Apply) and the card view repaints; OK keeps what was applied;
// Cancel puts back the values the object had when the dialog opened.
// Lengths are shown in the display unit; the "units" button moves on to
// the next one.

#include "dialogs/command_sender.h"
#include "dialogs/placed_dialog.h"
#include "platform/color.h"
#include "platform/prompts.h"
#include "qso/field_codes.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

class BorderPanel;
class CColorSpectrum;
class CColorSwatch;
class CGrBase;
struct DisplayUnits;
class ColorControl;
class ColourPanel;
class FillPanel;
class LengthField;
class PlacementPanel;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class StrokePanel;
class UnitsPanel;
struct PlacementFields;

// What every property dialog needs from the program.
struct PropertyDialogContext {
    IniFile* settings = nullptr;
    CommandSender sendCommand;
    // A dialog changed what the template stores of its object.
    std::function<void()> markModified;
    // Invalidate the card view without erasing.
    std::function<void()> repaintView;
    // The unit its lengths are shown in; it outlives every dialog.
    const DisplayUnits* units = nullptr;
    // Where a dialog's messages and its colour, font and file asks go, taken
    // when it opens; none: the headless prompts.
    std::function<Prompts&()> prompts;
    // The contacts the card shows on screen, for the previews of what
    // field codes become; none: the codes as typed.
    std::function<FieldContext()> shownFields;
};

class PropertyDialog : public CPlacedDialog {
    Q_OBJECT
public:
    PropertyDialog(CGrBase& object, const PropertyDialogContext& context, QWidget* parent);
    ~PropertyDialog() override;

    // The object's side (ObjectDialog): reload every control from the
    // object; the OK command; forget the object, which is closing us.
    void refresh();
    void okCommand();
    void cancelCommand();
    void detach();

    bool isAttached() const { return object_ != nullptr; }
    QPushButton* unitsButton() const { return unitsButton_; }

    // Enter and the default button give OK; Escape and the close box Cancel.
    void accept() override;
    void reject() override;

protected:
    // Object to controls, controls to object.
    virtual void loadFields() = 0;
    virtual void saveFields() = 0;
    // Copy the values Cancel restores, and put them back; by default the
    // fields named with setSavedValues.
    virtual void takeSavedValues();
    virtual void restoreSavedValues();
    // Runs after every Apply and at the end of the initialisation.
    virtual void afterApply() {}

    void initDialog() override;
    void loadData() override;

    // Save direction and repaint; nothing while loading or once detached.
    void apply();

    // Runs an edit of the object; when it changed what the template stores
    // of the object, the template is marked modified.
    void changeObject(const std::function<void()>& edit);

    // Edit boxes whose change applies, unless the box was emptied.
    void applyOnChange(QLineEdit* box);
    // A length box (name: its label), applied on change; OK refuses to
    // close while its text is no number.
    LengthField* lengthField(QLineEdit* box, const QString& name);
    // The Left, Top, Width and Height boxes as length boxes.
    PlacementFields lengthFields(const PlacementPanel& panel);
    // Check boxes and radio buttons apply at every click.
    void applyOnClick(QAbstractButton* button);
    // The "units" label and button, made here in tab order: the button's
    // caption is the unit, its click cycles it.
    UnitsPanel* addUnitsPanel(int buttonWidth);
    // OK and Cancel, made here in tab order.
    struct OkCancel {
        QPushButton* ok;
        QPushButton* cancel;
    };
    OkCancel addOkCancel(const QString& okText, int widthUnits);

    // A swatch and a spectrum that edit one colour of the dialog.
    void addColorPair(const ColourPanel& panel, ColorRef* value);
    // A thickness box with its colour; a Border group's "On" applies at
    // every click. They return the thickness as a length box.
    LengthField* bindStroke(const StrokePanel& panel, ColorRef* color);
    LengthField* bindBorder(const BorderPanel& panel, ColorRef* color);
    void bindFill(const FillPanel& panel, ColorRef* color);

    const DisplayUnits& units() const { return units_; }
    Prompts& prompts() const { return prompts_; }

    // The fields of the object that Cancel puts back: copied when the
    // dialog initialises (savedValues), written back exactly as copied.
    template <typename Object, typename... Types>
    void setSavedValues(std::type_identity_t<Object>& object, Types Object::*... fields)
    {
        auto values = std::make_shared<std::tuple<Types...>>();
        Object* target = &object;
        takeSavedValues_ = [target, values, fields...] { *values = std::tuple<Types...>(target->*fields...); };
        restoreSavedValues_ = [target, values, fields...] { std::tie(target->*fields...) = *values; };
    }

private:
    struct ColorPair {
        CColorSwatch* swatch;
        CColorSpectrum* spectrum;
        ColorRef* value;
    };
    void onColorChanged(ColorRef color, ColorControl* control);
    void closeThroughObject();
    QByteArray storedValues() const;

    CGrBase* object_;
    CommandSender sendCommand_;
    std::function<void()> markModified_;
    std::function<void()> repaintView_;
    const DisplayUnits& units_;
    mutable HeadlessPrompts headlessPrompts_;
    Prompts& prompts_;
    QPushButton* unitsButton_ = nullptr;
    std::vector<std::unique_ptr<LengthField>> lengthFields_;
    std::vector<ColorPair> colorPairs_;
    std::function<void()> takeSavedValues_;
    std::function<void()> restoreSavedValues_;
    bool exchanging_ = false;
};
