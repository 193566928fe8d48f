// TextArea: a text field of many lines on a Qt plain-text editor. Text gives back
// exactly the text the program set, line ends included, followed by what the user typed
// (a new line typed by the user is CR LF). Setting a text that extends the current one
// hands the editor only the new tail, so appending piece by piece stays cheap however
// long the text grows. ScrollPosition counts lines of text, not wrapped screen lines.
#pragma once

#include <QPalette>
#include <cstdint>

#include "framework/controls/control.h"
#include "framework/runtime/property_value.h"

namespace fw {

class TextArea : public RectControl {
 public:
  // The framework's text alignments.
  enum Alignment : std::int64_t {
    kAlignDefault = 0,
    kAlignLeft = 1,
    kAlignCenter = 2,
    kAlignRight = 3
  };

  using OpenHandler = std::function<void(Ref<TextArea>)>;

  String Text() const;
  void SetText(const String& text);
  void SelectAll();
  // The line of text shown at the top, counted from 0.
  std::int64_t ScrollPosition() const;
  // Scrolls so that `line` is shown at the top as far as the text allows; a line past
  // the end stands for the last one.
  void SetScrollPosition(std::int64_t line);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);
  void SetHasVerticalScrollbar(bool has);
  void SetHasHorizontalScrollbar(bool has);
  void SetHasBorder(bool has);
  void SetAllowTabs(bool allow);
  void SetTextColor(Color color);
  void SetBackgroundColor(Color color);
  void SetTextAlignment(std::int64_t alignment);
  // Whether the selection is hidden while the area has no keyboard focus.
  bool HideSelection() const;
  void SetHideSelection(bool hide);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  class Editor;
  Editor* TextEditor() const;
  // Brings text_ up to date after the user changed the editor's document.
  void TakeUserEdit(int position, int charsRemoved, int charsAdded);
  // Wraps anywhere while the text has a line too long to wrap at word boundaries.
  void UpdateWrapping(bool longLine);
  // Gives the editor `palette`, with the selection's colours that HideSelection asks for.
  void SetPalette(QPalette palette);

  String text_;
  bool multiLine_ = true;
  bool settingText_ = false;
  bool wrapsAnywhere_ = false;
  bool hideSelection_ = false;
};

}  // namespace fw
