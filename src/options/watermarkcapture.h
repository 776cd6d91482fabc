#pragma once

#include "state/fontchoice.h"
#include "state/sharedstate.h"

#include <QString>

namespace brimvale
{

// What the watermark section's boxes show.
struct WatermarkBoxes {
    QString text;
    QString x;     // percent from the left
    QString y;     // percent from the top
    QString angle; // degrees off horizontal
};

// The angle box after the rule applied at capture: empty or above 359 becomes "0"; no reduction modulo 360.
QString AngleAfterRule(const QString& typed);

// A position box after capture: an emptied box counts as "0", so the drawing always gets a number.
QString PositionAfterRule(const QString& typed);

// Font dialog values a fresh section starts from: Arial, 12 points, black, neither bold nor italic.
FontChoice DefaultWatermarkFont();

// The font dialog values kept in the shared state by an earlier capture.
FontChoice WatermarkFontFromState(const SharedState& state);

// Takes the font dialog's values and the boxes into the shared state and switches the watermark on.
// Returns the boxes as they must show afterwards (positions and angle corrected by the rules above).
WatermarkBoxes CaptureWatermark(SharedState& state, const FontChoice& font, const WatermarkBoxes& boxes);

} // namespace brimvale
