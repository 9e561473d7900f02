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

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CColorSpectrum;
class CColorSwatch;
class CGrBase;
struct DisplayUnits;
class ColorControl;
class LengthField;
class QAbstractButton;
class QLineEdit;
class QPushButton;

// What every property dialog needs from the program.
struct PropertyDialogContext {
    IniFile* settings = nullptr;
    CommandSender sendCommand;
    // A dialog changed what the template stores of its object.
    std::function<void()> markModified;
    // The unit its lengths are shown in; it outlives every dialog.
    const DisplayUnits* units = nullptr;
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
    // Object to controls, controls to object, and the values Cancel restores.
    virtual void loadFields() = 0;
    virtual void saveFields() = 0;
    virtual void takeSavedValues() = 0;
    virtual void restoreSavedValues() = 0;
    // Runs after every Apply and at the end of the initialisation.
    virtual void afterApply() {}

    void initDialog() override;
    void loadData() override;

    // Save direction and repaint; nothing while loading or once detached.
    void apply();
    bool exchanging() const { return exchanging_; }

    // Runs an edit of the object; when it changed what the template stores
    // of the object, the template is marked modified.
    void changeObject(const std::function<void()>& edit);

    // Edit boxes whose change applies, unless the box was emptied.
    void applyOnChange(QLineEdit* box);
    // A length box (name: its label), applied on change; OK refuses to
    // close while its text is no number.
    LengthField* lengthField(QLineEdit* box, const QString& name);
    // Check boxes and radio buttons apply at every click.
    void applyOnClick(QAbstractButton* button);
    // The "units" button: its caption is the unit, its click cycles it.
    void setUnitsButton(QPushButton* button);

    // A swatch and a spectrum that edit one colour of the dialog.
    void addColorPair(CColorSwatch* swatch, CColorSpectrum* spectrum, ColorRef* value);

    QString lengthText(int32_t length) const;
    const DisplayUnits& units() const { return units_; }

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
    const DisplayUnits& units_;
    QPushButton* unitsButton_ = nullptr;
    std::vector<std::unique_ptr<LengthField>> lengthFields_;
    std::vector<ColorPair> colorPairs_;
    bool exchanging_ = false;
};
