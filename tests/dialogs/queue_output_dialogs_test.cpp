// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/queue_output_dialogs.h"

#include "temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(CardsSentDialog, ShowsAndReturnsTheChoiceAndRefusesAFileThatIsNoLog)
{
    TempDir dir;
    const QString notes = dir.write("notes.txt", "my notes\n");
    CardsSentDialog dialog({true, notes, QslVia::Direct});
    EXPECT_TRUE(dialog.enabledBox()->isChecked());
    EXPECT_TRUE(dialog.directButton()->isChecked());
    EXPECT_EQ(dialog.fileBox()->text(), notes);

    // The problem is said in the dialog, which stays open.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.problemLabel()->text().contains("not an ADI log")) << dialog.problemLabel()->text().toStdString();

    dialog.fileBox()->setText(dir.filePath("sent.adi"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CardsSentOptions o = dialog.options();
    EXPECT_TRUE(o.enabled);
    EXPECT_EQ(o.file, dir.filePath("sent.adi"));
    EXPECT_EQ(o.via, QslVia::Direct);

    // Switched off, the file is not looked at.
    CardsSentDialog off({true, notes, QslVia::Bureau});
    off.enabledBox()->setChecked(false);
    EXPECT_FALSE(off.fileBox()->isEnabled());
    off.accept();
    EXPECT_EQ(off.result(), QDialog::Accepted);
    EXPECT_FALSE(off.options().enabled);
}

TEST(ExportImagesDialog, ShowsAndReturnsTheChoice)
{
    ImageExportOptions given;
    given.folder = "/tmp/cards";
    given.format = ImageFormat::Png;
    given.dpi = 150;
    given.jpegQuality = 75;
    ExportImagesDialog dialog(given);
    EXPECT_EQ(dialog.folderBox()->text(), "/tmp/cards");
    EXPECT_EQ(dialog.dpiBox()->value(), 150);
    // The quality is for JPEG only.
    EXPECT_FALSE(dialog.qualityBox()->isEnabled());
    dialog.formatBox()->setCurrentIndex(dialog.formatBox()->findText("JPEG"));
    EXPECT_TRUE(dialog.qualityBox()->isEnabled());
    dialog.qualityBox()->setValue(60);
    dialog.eraseBox()->setChecked(true);
    const ImageExportOptions o = dialog.options();
    EXPECT_EQ(o.format, ImageFormat::Jpeg);
    EXPECT_EQ(o.jpegQuality, 60);
    EXPECT_TRUE(o.eraseQueue);

    dialog.folderBox()->setText("  ");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.problemLabel()->text().isEmpty());
}

TEST(ExportImagesDialog, APrintReadyPdfIsAChoiceOfItsOwnWithItsBleed)
{
    ImageExportOptions given;
    given.folder = "/tmp/cards";
    given.format = ImageFormat::Pdf;
    given.printReady = true;
    given.bleedMm = 2.5;
    ExportImagesDialog dialog(given);
    const int printReady = dialog.formatBox()->findText("Print-ready PDF (bleed and crop marks)");
    ASSERT_GE(printReady, 0);
    EXPECT_EQ(dialog.formatBox()->currentIndex(), printReady);
    EXPECT_TRUE(dialog.bleedBox()->isEnabled());
    EXPECT_FALSE(dialog.dpiBox()->isEnabled());
    EXPECT_DOUBLE_EQ(dialog.bleedBox()->value(), 2.5);
    dialog.bleedBox()->setValue(3);
    ImageExportOptions o = dialog.options();
    EXPECT_EQ(o.format, ImageFormat::Pdf);
    EXPECT_TRUE(o.printReady);
    EXPECT_DOUBLE_EQ(o.bleedMm, 3);

    // A plain PDF has no bleed.
    dialog.formatBox()->setCurrentIndex(dialog.formatBox()->findText("PDF"));
    EXPECT_FALSE(dialog.bleedBox()->isEnabled());
    o = dialog.options();
    EXPECT_EQ(o.format, ImageFormat::Pdf);
    EXPECT_FALSE(o.printReady);
}
