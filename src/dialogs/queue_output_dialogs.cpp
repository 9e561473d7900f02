// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/queue_output_dialogs.h"

#include "view/print_ready.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A line edit with a "Browse..." button beside it.
QHBoxLayout* withBrowse(QLineEdit* edit, QPushButton* browse)
{
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(browse);
    return row;
}

// Said in the dialog itself, so that nothing modal stands over it.
QLabel* newProblemLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00020"));
    label->hide();
    return label;
}

void showProblem(QLabel* label, const QString& text)
{
    label->setText(text);
    label->show();
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

CardsSentDialog::CardsSentDialog(const CardsSentOptions& options, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Cards-sent List"));
    enabled_ = new QCheckBox(tr("After each queue print, add the contacts printed to this ADIF file"), this);
    enabled_->setChecked(options.enabled);
    file_ = new QLineEdit(options.file, this);
    browse_ = new QPushButton(tr("Browse..."), this);
    bureau_ = new QRadioButton(tr("Bureau (B)"), this);
    direct_ = new QRadioButton(tr("Direct (D)"), this);
    (options.via == QslVia::Direct ? direct_ : bureau_)->setChecked(true);

    auto* via = new QHBoxLayout;
    via->addWidget(bureau_);
    via->addWidget(direct_);
    via->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("File:"), withBrowse(file_, browse_));
    form->addRow(tr("Cards sent via:"), via);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("An existing file is added to, never replaced; your logger's import "
                                    "marks these cards sent."),
                                 this));
    problem_ = newProblemLabel(this);
    layout->addWidget(problem_);
    layout->addWidget(okCancel(this));

    connect(enabled_, &QCheckBox::toggled, this, &CardsSentDialog::updateEnabled);
    connect(browse_, &QPushButton::clicked, this, [this] {
        // The list is added to, so choosing an existing file asks nothing.
        const QString path = QFileDialog::getSaveFileName(this, windowTitle(), file_->text(),
                                                          tr("ADIF files (*.adi *.adif);;All Files (*)"), nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty())
            file_->setText(path);
    });
    updateEnabled();
}

CardsSentOptions CardsSentDialog::options() const
{
    CardsSentOptions o;
    o.enabled = enabled_->isChecked();
    o.file = file_->text().trimmed();
    o.via = direct_->isChecked() ? QslVia::Direct : QslVia::Bureau;
    return o;
}

void CardsSentDialog::accept()
{
    const CardsSentOptions o = options();
    if (o.enabled) {
        const std::optional<QString> problem =
            o.file.isEmpty() ? std::optional<QString>(tr("Please name the file.")) : cardsSentFileProblem(o.file);
        if (problem) {
            showProblem(problem_, *problem);
            file_->setFocus();
            return;
        }
    }
    QDialog::accept();
}

void CardsSentDialog::updateEnabled()
{
    const bool on = enabled_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(file_), static_cast<QWidget*>(browse_), static_cast<QWidget*>(bureau_),
                       static_cast<QWidget*>(direct_)})
        w->setEnabled(on);
}

ExportImagesDialog::ExportImagesDialog(const ImageExportOptions& options, QWidget* parent)
    : QDialog(parent), given_(options)
{
    setWindowTitle(tr("Export Cards as Images"));
    folder_ = new QLineEdit(options.folder, this);
    auto* browse = new QPushButton(tr("Browse..."), this);
    format_ = new QComboBox(this);
    format_->addItem(QStringLiteral("PNG"), int(ImageFormat::Png));
    format_->addItem(QStringLiteral("JPEG"), int(ImageFormat::Jpeg));
    format_->addItem(QStringLiteral("PDF"), int(ImageFormat::Pdf));
    // The print-ready PDF is a PDF of its own kind, one past the formats.
    constexpr int kPrintReady = int(ImageFormat::Pdf) + 1;
    format_->addItem(tr("Print-ready PDF (bleed and crop marks)"), kPrintReady);
    format_->setCurrentIndex(
        format_->findData(options.printReady && options.format == ImageFormat::Pdf ? kPrintReady : int(options.format)));
    dpi_ = new QSpinBox(this);
    dpi_->setRange(10, 2400);
    dpi_->setSuffix(tr(" dpi"));
    dpi_->setValue(options.dpi);
    quality_ = new QSpinBox(this);
    quality_->setRange(1, 100);
    quality_->setValue(options.jpegQuality);
    bleed_ = new QDoubleSpinBox(this);
    bleed_->setRange(0, kMaxBleedMm);
    bleed_->setDecimals(1);
    bleed_->setSingleStep(0.5);
    bleed_->setSuffix(tr(" mm"));
    bleed_->setValue(options.bleedMm);
    erase_ = new QCheckBox(tr("Erase the queue files once their cards are written"), this);
    erase_->setChecked(options.eraseQueue);

    auto* form = new QFormLayout;
    form->addRow(tr("Folder:"), withBrowse(folder_, browse));
    form->addRow(tr("Format:"), format_);
    form->addRow(tr("Resolution:"), dpi_);
    form->addRow(tr("JPEG quality:"), quality_);
    form->addRow(tr("Bleed:"), bleed_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(erase_);
    problem_ = newProblemLabel(this);
    layout->addWidget(problem_);
    layout->addWidget(okCancel(this));

    const auto jpegOnly = [this] {
        quality_->setEnabled(format_->currentData().toInt() == int(ImageFormat::Jpeg));
        bleed_->setEnabled(format_->currentData().toInt() == kPrintReady);
        // A print-ready page is drawn at the PDF's own fine grid.
        dpi_->setEnabled(format_->currentData().toInt() != kPrintReady);
    };
    connect(format_, &QComboBox::currentIndexChanged, this, jpegOnly);
    jpegOnly();
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, windowTitle(), folder_->text());
        if (!dir.isEmpty())
            folder_->setText(dir);
    });
}

ImageExportOptions ExportImagesDialog::options() const
{
    ImageExportOptions o = given_;
    o.folder = folder_->text().trimmed();
    const int format = format_->currentData().toInt();
    o.printReady = format == int(ImageFormat::Pdf) + 1;
    o.format = o.printReady ? ImageFormat::Pdf : ImageFormat(format);
    o.bleedMm = bleed_->value();
    o.dpi = dpi_->value();
    o.jpegQuality = quality_->value();
    o.eraseQueue = erase_->isChecked();
    return o;
}

void ExportImagesDialog::accept()
{
    if (folder_->text().trimmed().isEmpty()) {
        showProblem(problem_, tr("Please name the folder the cards go into."));
        folder_->setFocus();
        return;
    }
    QDialog::accept();
}
