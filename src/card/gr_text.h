// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of text, possibly with field codes (<CALL>, <DATE1> ...) that are
// filled from the card's contacts at every drawing. Its bounds are
// measured again at every drawing around the edge its anchor keeps (the
// left by default): top and that edge stay, the rest follow the text.
// The font's escapement turns the whole block about that edge's top.

#include "card/gr_base.h"
#include "platform/color.h"
#include "platform/log_font.h"

// How each line sits in the block, and which edge of the block stays
// where it is when the data changes length.
enum class TextAlign : int32_t { Left = 0, Centre = 1, Right = 2 };

// What the older object record cannot hold; the template's extension
// block keeps it for every text that differs from the default.
struct TextLayout {
    TextAlign align = TextAlign::Centre; // lines centred on each other
    TextAlign anchor = TextAlign::Left;  // the block grows to the right
    bool shrinkToFit = false;
    // With shrinkToFit: the block's width; the font shrinks until the
    // longest line fits in it.
    int32_t fitWidth = 0;
    // Every digit zero the text draws shows as Ø, so that a call's 0 and
    // O never read alike.
    bool slashedZero = false;

    // What a template without the record draws; a width kept from an
    // earlier fit does not count.
    bool isDefault() const
    {
        return align == TextAlign::Centre && anchor == TextAlign::Left && !shrinkToFit && !slashedZero;
    }
    friend bool operator==(const TextLayout&, const TextLayout&) = default;
};

class CGrText : public CGrBase {
public:
    static const RuntimeClass runtimeClass;

    // "XXXXX" at a random position (see object_random.h).
    CGrText();
    const RuntimeClass* GetRuntimeClass() const override;

    void Serialize(TemplateArchive& ar) override;
    // Expands the field codes with `list` and remeasures bounds.
    void Draw(DrawContext& dc, Selection selected, const FieldContext& fields) override;
    void OpenDialog() override;
    int HitTest(int32_t x, int32_t y) override;
    std::string GetDisplayText() const override;
    // The copy's trailing field code moves on to the next contact:
    // <CALL> becomes <CALL1>, <CALL1> becomes <CALL2>.
    void CopyFrom(const CGrBase& source) override;

    // The text as drawn with these contacts: the codes expanded, the
    // zeros slashed when the layout says so.
    std::string shownText(const FieldContext& fields) const;
    // Draw with the text as shownText gave it.
    void drawShown(DrawContext& dc, Selection selected, const std::string& shown);

    // The text a duplicate of `text` gets.
    static std::string nextFieldCodeText(std::string text);

    // The turn, in tenths of a degree counter-clockwise (the font's
    // escapement), 0 ... 3599.
    int32_t rotation() const;
    // Turns the block further by tenths, about its middle, so that it
    // stays where it was on the card.
    void rotateBy(int32_t tenths);
    // The box the drawn text covers on the card, turned with it: its
    // normalised bounding rectangle as last measured.
    Rect shownBox() const;
    // Moves the text so that shownBox() has this left and upper edge.
    void moveShownBoxTo(int32_t left, int32_t upper);
    // The point the anchor keeps, on the top edge of the box r.
    Point anchorPoint(const Rect& r) const;

    std::string text = "XXXXX";
    Rect bounds;
    ColorRef textColor = 0;
    int32_t reserved = 5;
    LogFont font = defaultTextFont();
    // Not in the object record: the extension block keeps it.
    TextLayout layout;
};
