/*
 * A label control shown by a plain-text QLabel. Text, word wrap and the text measurements are read
 * from the widget itself, while alignment and colour are also kept in fields. The vertical
 * alignment follows the wrap setting, so SetMultiLine and SetTextAlignment both recompute the full
 * alignment. The class record adds Open, the design-time keys and a Selectable key that has no
 * getter.
 */
#include "framework/controls/label.h"

#include <QFontMetrics>
#include <QLabel>

#include "framework/controls/property_setters.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

namespace {

// Any value other than the centre and right constants aligns left. Wrapped text starts at the top,
// and a single line is centred vertically.
Qt::Alignment LabelAlignment(std::int64_t alignment, bool multiLine) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == Label::kAlignCenter) horizontal = Qt::AlignHCenter;
  if (alignment == Label::kAlignRight) horizontal = Qt::AlignRight;
  return horizontal | (multiLine ? Qt::AlignTop : Qt::AlignVCenter);
}

}  // namespace

QWidget* Label::CreateWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text, so markup in the text is shown as typed rather than read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(LabelAlignment(alignment_, false));
  label->setContentsMargins(0, 0, 0, 0);
  return label;
}

String Label::Text() const {
  RequireGuiThread();
  return static_cast<QLabel*>(Widget())->text();
}

void Label::SetText(const String& text) {
  RequireGuiThread();
  static_cast<QLabel*>(Widget())->setText(text);
}

bool Label::MultiLine() const {
  RequireGuiThread();
  return static_cast<QLabel*>(Widget())->wordWrap();
}

void Label::SetMultiLine(bool multiLine) {
  RequireGuiThread();
  auto* label = static_cast<QLabel*>(Widget());
  label->setWordWrap(multiLine);
  label->setAlignment(LabelAlignment(alignment_, multiLine));
}

std::int64_t Label::TextAlignment() const {
  RequireGuiThread();
  return alignment_;
}

void Label::SetTextAlignment(std::int64_t alignment) {
  RequireGuiThread();
  alignment_ = alignment;
  auto* label = static_cast<QLabel*>(Widget());
  label->setAlignment(LabelAlignment(alignment, label->wordWrap()));
}

Color Label::TextColor() const {
  RequireGuiThread();
  return textColor_;
}

void Label::SetTextColor(Color color) {
  RequireGuiThread();
  textColor_ = color;
  auto* label = static_cast<QLabel*>(Widget());
  QPalette palette = label->palette();
  // Only red, green and blue reach the palette; WindowText is the role QLabel draws its text with.
  palette.setColor(QPalette::WindowText, QColor(color.Red(), color.Green(), color.Blue()));
  label->setPalette(palette);
}

std::int64_t Label::TextWidth() const {
  RequireGuiThread();
  auto* label = static_cast<QLabel*>(Widget());
  const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // Measured against the label's current width with a 100000-pixel height bound, so wrapped text
  // breaks at the label's width. A single line ignores the width.
  return QFontMetrics(label->font())
      .boundingRect(QRect(0, 0, label->width(), 100000), flags, label->text())
      .width();
}

std::int64_t Label::TextHeight() const {
  RequireGuiThread();
  auto* label = static_cast<QLabel*>(Widget());
  const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // The same measurement as TextWidth, taking the height instead: text that wraps onto three lines
  // reports the height of three lines.
  return QFontMetrics(label->font())
      .boundingRect(QRect(0, 0, label->width(), 100000), flags, label->text())
      .height();
}

void Label::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, std::static_pointer_cast<Label>(shared_from_this()));
}

const ClassInfo& Label::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Label"), &RectControl::ClassRecord(), [](ClassInfo& info) {
    using namespace properties;
    info.DeclareEvent<void, Ref<Label>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                        QStringLiteral("( Label )"));
    properties::Text(info, "Text", &Label::SetText);
    Boolean(info, "MultiLine", &Label::SetMultiLine);
    Enum64(info, "TextAlignment", &Label::SetTextAlignment);
    ColorValue(info, "TextColor", &Label::SetTextColor);
    info.AddProperty<Label, bool>(
        QStringLiteral("Selectable"), PropertyType::Boolean, [](Label& label, bool selectable) {
          RequireGuiThread();
          static_cast<QLabel*>(label.Widget())
              ->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse
                                                   : Qt::NoTextInteraction);
        });
  });
}

}  // namespace fw
