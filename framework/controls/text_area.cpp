#include "framework/controls/text_area.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "framework/controls/property_setters.h"
#include "framework/controls/takes_return.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

namespace {

const QChar kParagraph(QChar::ParagraphSeparator);

// The editor knows lines only as paragraphs: each line end of the text (CR LF, CR, LF
// or a paragraph separator) becomes one paragraph break.
String ForEditor(const String& text) {
  String result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      result.append(QLatin1Char('\n'));
    } else if (c == kParagraph) {
      result.append(QLatin1Char('\n'));
    } else {
      result.append(c);
    }
  }
  return result;
}

// Steps over one character or line end of `text` from `at`; true when it was a line end.
bool StepForward(const String& text, qsizetype& at) {
  const QChar c = text[at];
  if (c == QLatin1Char('\r')) {
    at += (at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) ? 2 : 1;
    return true;
  }
  ++at;
  return c == QLatin1Char('\n') || c == kParagraph;
}

// Steps back over the character or line end that ends before `at`.
bool StepBackward(const String& text, qsizetype& at, qsizetype floor) {
  const QChar c = text[at - 1];
  if (c == QLatin1Char('\n')) {
    at -= (at - 2 >= floor && text[at - 2] == QLatin1Char('\r')) ? 2 : 1;
    return true;
  }
  --at;
  return c == QLatin1Char('\r') || c == kParagraph;
}

bool SameUnit(bool lineEnd, QChar c, QChar shown) {
  return lineEnd ? shown == kParagraph : c == shown;
}

bool IsLineEnd(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == kParagraph;
}

// Wrapping at word boundaries searches the rest of a line for one, which takes time
// that grows with the square of a line's length: a text with a line longer than this
// wraps anywhere instead, so that even a megabyte on one line shows at once.
constexpr qsizetype kLongestWordWrappedLine = 4096;

// Whether a line of `text` that reaches past `from` is longer than word wrapping takes.
bool HasLongLine(const String& text, qsizetype from) {
  qsizetype lineStart = from;
  while (lineStart > 0 && !IsLineEnd(text[lineStart - 1])) --lineStart;
  for (qsizetype i = lineStart; i < text.size(); ++i) {
    if (IsLineEnd(text[i])) {
      lineStart = i + 1;
    } else if (i - lineStart >= kLongestWordWrappedLine) {
      return true;
    }
  }
  return false;
}

}  // namespace

class TextArea::Editor : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
};

QWidget* TextArea::CreateWidget(QWidget* parent) {
  auto* editor = new Editor(parent);
  internal::SetTakesReturn(editor, true);
  editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QObject::connect(
      editor->document(), &QTextDocument::contentsChange, editor,
      [owner = std::weak_ptr<TextArea>(std::static_pointer_cast<TextArea>(shared_from_this()))](
          int position, int removed, int added) {
        auto area = owner.lock();
        if (area && !area->settingText_) area->TakeUserEdit(position, removed, added);
      });
  return editor;
}

TextArea::Editor* TextArea::TextEditor() const {
  return static_cast<Editor*>(Widget());
}

// The user changed the document: find the span that differs between our text and the
// document's, and replace it with what the user typed, new lines as CR LF. The change
// signal's own positions are not trusted: Qt reports whole blocks for some edits.
void TextArea::TakeUserEdit(int, int, int) {
  const String shown = TextEditor()->document()->toRawText();
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < text_.size() && j < shown.size()) {
    qsizetype next = i;
    const bool lineEnd = StepForward(text_, next);
    if (!SameUnit(lineEnd, text_[i], shown[j])) break;
    i = next;
    ++j;
  }
  qsizetype k = text_.size();
  qsizetype l = shown.size();
  while (k > i && l > j) {
    qsizetype previous = k;
    const bool lineEnd = StepBackward(text_, previous, i);
    if (!SameUnit(lineEnd, text_[k - 1], shown[l - 1])) break;
    k = previous;
    --l;
  }
  String typed = shown.mid(j, l - j);
  typed.replace(kParagraph, QLatin1String("\r\n"));
  text_ = text_.left(i) + typed + text_.mid(k);
  UpdateWrapping(HasLongLine(text_, 0));
}

void TextArea::UpdateWrapping(bool longLine) {
  if (longLine == wrapsAnywhere_) return;
  wrapsAnywhere_ = longLine;
  TextEditor()->setWordWrapMode(longLine ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

String TextArea::Text() const {
  RequireGuiThread();
  return text_;
}

void TextArea::SetText(const String& text) {
  RequireGuiThread();
  Editor* editor = TextEditor();
  // The editor's change signal must not take the program's text for the user's edit.
  const QScopedValueRollback<bool> setting(settingText_, true);
  if (text.size() > text_.size() && text.startsWith(text_)) {
    // Only the new tail goes to the editor. A CR LF split across the two parts is one
    // line end, which the editor already shows for the CR.
    qsizetype from = text_.size();
    if (text_.endsWith(QLatin1Char('\r')) && text[from] == QLatin1Char('\n')) ++from;
    if (!wrapsAnywhere_ && HasLongLine(text, from)) UpdateWrapping(true);
    // A selection that reaches the end would grow over the new tail: it keeps its bounds.
    const QTextCursor shown = editor->textCursor();
    const int anchor = shown.anchor();
    const int position = shown.position();
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ForEditor(text.mid(from)));
    if (anchor != position) {
      QTextCursor kept(editor->document());
      kept.setPosition(anchor);
      kept.setPosition(position, QTextCursor::KeepAnchor);
      editor->setTextCursor(kept);
    }
  } else if (text != text_) {
    UpdateWrapping(HasLongLine(text, 0));
    editor->setPlainText(ForEditor(text));
  }
  text_ = text;
}

void TextArea::SelectAll() {
  RequireGuiThread();
  TextEditor()->selectAll();
}

std::int64_t TextArea::ScrollPosition() const {
  RequireGuiThread();
  Editor* editor = TextEditor();
  // The scroll bar counts screen lines, wrapped ones included.
  const QTextBlock top =
      editor->document()->findBlockByLineNumber(editor->verticalScrollBar()->value());
  return top.isValid() ? top.blockNumber() : 0;
}

void TextArea::SetScrollPosition(std::int64_t line) {
  RequireGuiThread();
  Editor* editor = TextEditor();
  QTextDocument* document = editor->document();
  const std::int64_t last = std::max(0, document->blockCount() - 1);
  const QTextBlock block =
      document->findBlockByNumber(int(std::clamp<std::int64_t>(line, 0, last)));
  editor->verticalScrollBar()->setValue(block.firstLineNumber());
}

bool TextArea::ReadOnly() const {
  RequireGuiThread();
  return TextEditor()->isReadOnly();
}

void TextArea::SetReadOnly(bool readOnly) {
  RequireGuiThread();
  TextEditor()->setReadOnly(readOnly);
}

bool TextArea::MultiLine() const {
  RequireGuiThread();
  return multiLine_;
}

void TextArea::SetMultiLine(bool multiLine) {
  RequireGuiThread();
  multiLine_ = multiLine;
  Editor* editor = TextEditor();
  internal::SetTakesReturn(editor, multiLine);
  editor->setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextArea::SetHasVerticalScrollbar(bool has) {
  RequireGuiThread();
  TextEditor()->setVerticalScrollBarPolicy(has ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetHasHorizontalScrollbar(bool has) {
  RequireGuiThread();
  Editor* editor = TextEditor();
  editor->setHorizontalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar long lines wrap at the area's edge.
  if (multiLine_)
    editor->setLineWrapMode(has ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::SetHasBorder(bool has) {
  RequireGuiThread();
  TextEditor()->setFrameShape(has ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetAllowTabs(bool allow) {
  RequireGuiThread();
  TextEditor()->setTabChangesFocus(!allow);
}

void TextArea::SetTextColor(Color color) {
  RequireGuiThread();
  QPalette palette = TextEditor()->palette();
  palette.setColor(QPalette::Text, QColor(color.Red(), color.Green(), color.Blue()));
  SetPalette(palette);
}

void TextArea::SetBackgroundColor(Color color) {
  RequireGuiThread();
  QPalette palette = TextEditor()->palette();
  palette.setColor(QPalette::Base, QColor(color.Red(), color.Green(), color.Blue()));
  SetPalette(palette);
}

bool TextArea::HideSelection() const {
  RequireGuiThread();
  return hideSelection_;
}

void TextArea::SetHideSelection(bool hide) {
  RequireGuiThread();
  hideSelection_ = hide;
  SetPalette(TextEditor()->palette());
}

void TextArea::SetPalette(QPalette palette) {
  // The editor draws the selection of an area without the focus in the inactive
  // colours: a hidden selection is drawn there as plain text on the background.
  const QPalette& source = hideSelection_ ? palette : QApplication::palette(TextEditor());
  palette.setBrush(
      QPalette::Inactive, QPalette::Highlight,
      source.brush(QPalette::Inactive, hideSelection_ ? QPalette::Base : QPalette::Highlight));
  palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   source.brush(QPalette::Inactive,
                                hideSelection_ ? QPalette::Text : QPalette::HighlightedText));
  TextEditor()->setPalette(palette);
}

void TextArea::SetTextAlignment(std::int64_t) {
  RequireGuiThread();
  // A plain-text editor aligns every line to the left, the framework's default.
}

void TextArea::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, std::static_pointer_cast<TextArea>(shared_from_this()));
}

const ClassInfo& TextArea::ClassRecord() {
  return ClassRecordFor(
      QStringLiteral("TextArea"), &RectControl::ClassRecord(), [](ClassInfo& info) {
        using namespace properties;
        info.DeclareEvent<void, Ref<TextArea>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                               QStringLiteral("( TextArea )"));
        properties::Text(info, "Text", &TextArea::SetText);
        Boolean(info, "ReadOnly", &TextArea::SetReadOnly);
        Boolean(info, "MultiLine", &TextArea::SetMultiLine);
        Boolean(info, "HasVerticalScrollbar", &TextArea::SetHasVerticalScrollbar);
        Boolean(info, "HasHorizontalScrollbar", &TextArea::SetHasHorizontalScrollbar);
        Boolean(info, "HasBorder", &TextArea::SetHasBorder);
        Boolean(info, "AllowTabs", &TextArea::SetAllowTabs);
        ColorValue(info, "TextColor", &TextArea::SetTextColor);
        ColorValue(info, "BackgroundColor", &TextArea::SetBackgroundColor);
        Enum64(info, "TextAlignment", &TextArea::SetTextAlignment);
        // No counterpart in a plain-text editor: input masks, styled text, spell
        // checking and line spacing; a limit of 0 means no limit, the editor's own.
        Ignored(info, "MaximumCharactersAllowed", PropertyType::Int64);
        Ignored(info, "UnicodeMode", PropertyType::Enum64);
        for (const char* name : {"Format", "ValidationMask"})
          Ignored(info, name, PropertyType::Text);
        Boolean(info, "HideSelection", &TextArea::SetHideSelection);
        for (const char* name : {"AllowStyledText", "AllowSpellChecking"}) {
          Ignored(info, name, PropertyType::Boolean);
        }
        for (const char* name : {"LineHeight", "LineSpacing"}) {
          Ignored(info, name, PropertyType::Double);
        }
      });
}

}  // namespace fw
