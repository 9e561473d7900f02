// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check before a print or an export: the cards whose barcodes cannot
// hold their content (too long for the kind, characters it lacks, nothing
// left once the field codes are filled in), read from the queue files the
// way the run groups contacts onto cards.

#include "card/gr_barcode.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class CCardwiseDoc;
class PrintQueue;

struct BarcodeProblem {
    int card = 0;              // 1-based, in the run's order; 0 the template without contacts
    QString file;              // the queue file its contacts come from
    std::vector<std::string> calls; // the card's contacts
    BarcodeKind kind = BarcodeKind::QrCode;
    BarcodeFault fault = BarcodeFault::None;
};

// Every card of a run over `files` (in run order) with a printed barcode
// that cannot hold its content; a card with several such codes is named once a code.
std::vector<BarcodeProblem> queueBarcodeProblems(const PrintQueue& queue, const CCardwiseDoc& doc,
                                                 const QStringList& files);

// The same for the template printed alone, without contacts.
std::vector<BarcodeProblem> templateBarcodeProblems(const CCardwiseDoc& doc);

// "card 3 (DL1ABC, DL2XYZ) from q1.cwq: the QR code's content is too long"
// (English, for cardwise-cli).
QString barcodeProblemText(const BarcodeProblem& problem);
