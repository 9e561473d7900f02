// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit Barcode: the kind, the content with its field codes and presets,
// QR Code's error correction, the colours, the quiet zone, the line of text
// under a linear code, the place; a preview filled from the contact the
// card shows.

#include "dialogs/property_dialog.h"
#include "dialogs/property_panels.h"
#include "qso/field_codes.h"

#include <QImage>
#include <functional>

class CGrBarcode;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
class FieldCodePicker;

class CBarcodeDialog : public PropertyDialog, public PlacementControls {
    Q_OBJECT
public:
    CBarcodeDialog(CGrBarcode& barcode, const PropertyDialogContext& context, QWidget* parent = nullptr);

    ColorRef foreground;
    ColorRef background;

    QComboBox* kindBox() const { return kind_; }
    QComboBox* correctionBox() const { return correction_; }
    QPlainTextEdit* contentBox() const { return content_; }
    QToolButton* presetButton() const { return presets_; }
    QSpinBox* quietZoneBox() const { return quietZone_; }
    QCheckBox* humanReadableBox() const { return humanReadable_; }
    // The preview as last drawn, and the line under it: the content as the
    // card shows it, or why the code cannot hold it.
    const QImage& previewImage() const { return preview_; }
    QLabel* previewText() const { return previewText_; }

protected:
    void loadFields() override;
    void saveFields() override;
    void afterApply() override;

private:
    void enableKindFields();
    void drawPreview();

    CGrBarcode& barcode_;
    std::function<FieldContext()> shownFields_;
    QComboBox* kind_;
    QComboBox* correction_;
    QPlainTextEdit* content_;
    FieldCodePicker* codes_;
    QToolButton* presets_;
    QSpinBox* quietZone_;
    QCheckBox* humanReadable_;
    QLabel* previewLabel_;
    QLabel* previewText_;
    QImage preview_;
};
