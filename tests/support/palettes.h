#pragma once

// Desktop palettes the windows must stay readable under: the usual light one and the dark ones users
// actually run (KDE's Breeze Dark, the "darker" scheme of the Qt configuration tool, a plain dark grey).
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStringList>
#include <QStyle>

namespace brimvale::test
{

// The colours of a palette in the order QPalette::ColorRole lists them, WindowText to PlaceholderText.
struct PaletteColours {
    QColor windowText, button, light, midlight, dark, mid, text, brightText, buttonText, base, window, shadow,
        highlight, highlightedText, link, linkVisited, alternateBase, toolTipBase, toolTipText, placeholder;
    QColor disabledText; // WindowText, Text and ButtonText when disabled
};

inline QPalette makePalette(const PaletteColours& c)
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, c.windowText},
        {QPalette::Button, c.button},
        {QPalette::Light, c.light},
        {QPalette::Midlight, c.midlight},
        {QPalette::Dark, c.dark},
        {QPalette::Mid, c.mid},
        {QPalette::Text, c.text},
        {QPalette::BrightText, c.brightText},
        {QPalette::ButtonText, c.buttonText},
        {QPalette::Base, c.base},
        {QPalette::Window, c.window},
        {QPalette::Shadow, c.shadow},
        {QPalette::Highlight, c.highlight},
        {QPalette::HighlightedText, c.highlightedText},
        {QPalette::Link, c.link},
        {QPalette::LinkVisited, c.linkVisited},
        {QPalette::AlternateBase, c.alternateBase},
        {QPalette::ToolTipBase, c.toolTipBase},
        {QPalette::ToolTipText, c.toolTipText},
        {QPalette::PlaceholderText, c.placeholder},
    };
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour); // every group
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    return palette;
}

// KDE Plasma's Breeze Dark colour scheme.
inline QPalette breezeDarkPalette()
{
    const QColor text(252, 252, 252);
    return makePalette({text,
                        QColor(49, 54, 59),
                        QColor(64, 70, 76),
                        QColor(56, 62, 67),
                        QColor(30, 33, 36),
                        QColor(43, 47, 52),
                        text,
                        QColor(255, 255, 255),
                        text,
                        QColor(35, 38, 41),
                        QColor(32, 35, 38),
                        QColor(17, 19, 20),
                        QColor(61, 174, 233),
                        text,
                        QColor(29, 153, 243),
                        QColor(155, 89, 182),
                        QColor(45, 49, 53),
                        QColor(49, 54, 59),
                        text,
                        QColor(161, 169, 177),
                        QColor(161, 169, 177)});
}

// The "darker" colour scheme shipped with the Qt configuration tool (qt5ct / qt6ct); its shadow is
// light, which styles that draw frames from it show.
inline QPalette qtctDarkerPalette()
{
    const QColor text(0xdd, 0xdd, 0xdd);
    return makePalette({text,
                        QColor(0x55, 0x55, 0x55),
                        QColor(0x97, 0x97, 0x97),
                        QColor(0x5e, 0x5c, 0x5b),
                        QColor(0x30, 0x2f, 0x2e),
                        QColor(0x4a, 0x49, 0x47),
                        text,
                        QColor(0xff, 0xff, 0xff),
                        text,
                        QColor(0x3d, 0x3d, 0x3d),
                        QColor(0x22, 0x20, 0x20),
                        QColor(0xe7, 0xe4, 0xe0),
                        QColor(0x12, 0x60, 0x8a),
                        QColor(0xf9, 0xf9, 0xf9),
                        QColor(0x09, 0x86, 0xd3),
                        QColor(0xa7, 0x0b, 0x06),
                        QColor(0x5c, 0x5b, 0x5a),
                        QColor(0x3f, 0x3f, 0x36),
                        QColor(0xff, 0xff, 0xff),
                        QColor(0xdd, 0xdd, 0xdd, 0x80),
                        QColor(0x80, 0x80, 0x80)});
}

// A plain dark grey palette with only the main roles set, the rest left at Qt's light defaults, as a
// hand-made theme often is.
inline QPalette plainDarkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 32), text(240, 240, 240), dim(130, 130, 130);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, dim);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dim);
    return dark;
}

inline QStringList paletteNames()
{
    return {QStringLiteral("light"), QStringLiteral("plain dark"), QStringLiteral("Breeze Dark"),
            QStringLiteral("darker")};
}

// The palette of that name; anything else is the style's own light palette.
inline QPalette paletteNamed(const QString& name)
{
    if (name == QLatin1String("plain dark"))
        return plainDarkPalette();
    if (name == QLatin1String("Breeze Dark"))
        return breezeDarkPalette();
    if (name == QLatin1String("darker"))
        return qtctDarkerPalette();
    return QApplication::style()->standardPalette();
}

} // namespace brimvale::test
