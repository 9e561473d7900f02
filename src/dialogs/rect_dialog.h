#pragma once
// Edit Rectangle (template 131).

#include "dialogs/property_dialog.h"
#include "dialogs/property_panels.h"
#include "platform/geometry.h"

class CGrRect;

class CRectDialog : public PropertyDialog, public BorderAndFillControls, public PlacementControls {
    Q_OBJECT
public:
    CRectDialog(CGrRect& rect, const PropertyDialogContext& context, QWidget* parent = nullptr);

    ColorRef borderColor;
    ColorRef fillColor;

protected:
    void loadFields() override;
    void saveFields() override;
    void takeSavedValues() override;
    void restoreSavedValues() override;

private:
    struct Saved {
        Rect bounds;
        ColorRef fillColor, borderColor;
        int32_t fillOn, borderWidth;
    };

    CGrRect& rect_;
    Saved savedValues{};
    LengthField* thicknessField_;
};
