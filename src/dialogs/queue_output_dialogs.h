// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs about what a queue run writes besides the cards: the
// cards-sent list after a queue print, and Export Cards as Images.

#include "qso/cards_sent.h"
#include "view/image_export.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CardsSentDialog : public QDialog {
    Q_OBJECT
public:
    explicit CardsSentDialog(const CardsSentOptions& options, QWidget* parent = nullptr);

    CardsSentOptions options() const;

    QCheckBox* enabledBox() const { return enabled_; }
    QLineEdit* fileBox() const { return file_; }
    QRadioButton* directButton() const { return direct_; }
    QLabel* problemLabel() const { return problem_; }

    void accept() override;

private:
    void updateEnabled();

    QCheckBox* enabled_;
    QLineEdit* file_;
    QPushButton* browse_;
    QRadioButton* bureau_;
    QRadioButton* direct_;
    QLabel* problem_;
};

class ExportImagesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportImagesDialog(const ImageExportOptions& options, QWidget* parent = nullptr);

    ImageExportOptions options() const;

    QLineEdit* folderBox() const { return folder_; }
    QComboBox* formatBox() const { return format_; }
    QSpinBox* dpiBox() const { return dpi_; }
    QSpinBox* qualityBox() const { return quality_; }
    QDoubleSpinBox* bleedBox() const { return bleed_; }
    QCheckBox* eraseBox() const { return erase_; }
    QLabel* problemLabel() const { return problem_; }

    void accept() override;

private:
    QLineEdit* folder_;
    QComboBox* format_;
    QSpinBox* dpi_;
    QSpinBox* quality_;
    QDoubleSpinBox* bleed_;
    QCheckBox* erase_;
    QLabel* problem_;
    ImageExportOptions given_;
};
