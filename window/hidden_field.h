#pragma once
// A text box that is never shown: the game keeps its working values in
// these, written as text and read back as text or as a number.

#include <QString>

class HiddenField {
public:
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    void setNumber(int value) { text_ = QString::number(value); }
    // The leading decimal number of the text, rounded to the nearest
    // integer; 0 when the text does not start with a number.
    int number() const;

private:
    QString text_;
};
