// Framework internals: a one-line text field keeps, of a text pasted or dropped into it,
// only what comes before the first line end, as one-line fields on the desktop do.
#pragma once

#include <QValidator>

namespace fw::internal {

class FirstLineOnly : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace fw::internal
