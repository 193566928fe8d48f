/*
 * Implements PushButton on a QPushButton whose clicked signal raises Action. The caption and
 * default look are stored by the button itself. Default is also reported to the owning window,
 * which handles Return. Cancel is only stored here.
 */
#include "framework/controls/push_button.h"

#include <QPushButton>

#include "framework/controls/property_setters.h"
#include "framework/runtime/gui_thread.h"
#include "framework/windows/window.h"

namespace fw {

QWidget* PushButton::CreateWidget(QWidget* parent) {
  auto* button = new QPushButton(parent);
  // Outside dialogs Qt gives Return to no button; the window does that (Window).
  button->setAutoDefault(false);
  // clicked comes from the user's clicks and from Push, so both raise Action. The lambda holds
  // only a weak pointer, so a click after the control is gone raises nothing.
  QObject::connect(button, &QPushButton::clicked, button,
                   [owner = std::weak_ptr<PushButton>(
                        std::static_pointer_cast<PushButton>(shared_from_this()))] {
                     if (auto self = owner.lock()) {
                       self->RaiseEvent(ControlEvent::kPushButtonAction, self);
                     }
                   });
  return button;
}

String PushButton::Caption() const {
  RequireGuiThread();
  return static_cast<QPushButton*>(Widget())->text();
}

void PushButton::SetCaption(const String& caption) {
  RequireGuiThread();
  static_cast<QPushButton*>(Widget())->setText(caption);
}

bool PushButton::Default() const {
  RequireGuiThread();
  return static_cast<QPushButton*>(Widget())->isDefault();
}

void PushButton::SetDefault(bool isDefault) {
  RequireGuiThread();
  // The look of a default button; Return reaches it through its window.
  static_cast<QPushButton*>(Widget())->setDefault(isDefault);
  // With no owning window yet, only the look changes.
  if (Ref<Window> window = OwnerWindow()) window->SetDefaultButton(this, isDefault);
}

bool PushButton::Cancel() const {
  RequireGuiThread();
  return cancel_;
}

void PushButton::SetCancel(bool cancel) {
  RequireGuiThread();
  // The value is only stored here; nothing in this file acts on it.
  cancel_ = cancel;
}

void PushButton::Push() {
  RequireGuiThread();
  // QPushButton::click() emits clicked, so a program's Push raises Action just as a user's click
  // does.
  static_cast<QPushButton*>(Widget())->click();
}

void PushButton::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, std::static_pointer_cast<PushButton>(shared_from_this()));
}

const ClassInfo& PushButton::ClassRecord() {
  return ClassRecordFor(
      QStringLiteral("PushButton"), &RectControl::ClassRecord(), [](ClassInfo& info) {
        using namespace properties;
        info.DeclareEvent<void, Ref<PushButton>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                                 QStringLiteral("( PushButton )"));
        info.DeclareEvent<void, Ref<PushButton>>(ControlEvent::kPushButtonAction,
                                                 QStringLiteral("Action"),
                                                 QStringLiteral("( PushButton )"));
        Text(info, "Caption", &PushButton::SetCaption);
        Boolean(info, "Default", &PushButton::SetDefault);
        Boolean(info, "Cancel", &PushButton::SetCancel);
        // Accepted so that design-time data with this key still loads; its value is dropped.
        Ignored(info, "MacButtonStyle", PropertyType::Enum64);
      });
}

}  // namespace fw
