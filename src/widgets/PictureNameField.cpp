/*
 * Checks the whole text at each edit: one refused character makes it Invalid, and QLineEdit then
 * keeps the text it had.
 */
#include "PictureNameField.h"

#include "Symbols.h"

#include <QValidator>

namespace {
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (const QChar c : PictureNameField::refused()) {
            if (input.contains(c))
                return Invalid;
        }
        return Acceptable;
    }
};
} // namespace

PictureNameField::PictureNameField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new NameValidator(this));
}

QString PictureNameField::refused()
{
    // RESTRICT_INPUT is written as "^" followed by the characters it leaves out.
    QString out = Symbols::RESTRICT_INPUT.startsWith(QLatin1Char('^')) ? Symbols::RESTRICT_INPUT.mid(1) : QString();
    // Added whatever RESTRICT_INPUT holds, so the list is not empty even when that has no leading
    // "^".
    out += QLatin1Char('\\');
    return out;
}
