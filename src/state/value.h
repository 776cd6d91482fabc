#pragma once

#include <QMetaType>
#include <QString>
#include <variant>

namespace brimvale
{

// A slot that holds nothing, a number or a text, as its writer put it. The settings file stores texts
// ("640"), presets store numbers, and every reader converts where it needs to.
class Value
{
  public:
    Value() = default;
    Value(double number) : m_data(number) {}
    Value(int number) : m_data(static_cast<double>(number)) {}
    Value(const QString& text) : m_data(text) {}
    Value(const char* text) : m_data(QString::fromUtf8(text)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_data); }

    // The number this value stands for: 0 when empty; a text is read with surrounding blanks ignored.
    // `ok` (optional) tells whether a text really read as a number; a non-numeric text gives 0.
    double toNumber(bool* ok = nullptr) const;
    // toNumber() rounded half to even into 32 bits (clamped), as whole-number settings are used.
    qint32 toInt32(bool* ok = nullptr) const;
    // Empty gives the empty text; numbers in plain decimal digits.
    QString toText() const;
    // Numeric comparison with a number: a text equals it only when it reads as that number.
    bool equals(double number) const;

    bool operator==(const Value& other) const { return m_data == other.m_data; }

  private:
    std::variant<std::monostate, double, QString> m_data;
};

} // namespace brimvale

Q_DECLARE_METATYPE(brimvale::Value)
