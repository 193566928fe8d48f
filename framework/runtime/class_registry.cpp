/*
 * Holds the runtime's table of class records by name and answers queries over a class's base
 * chain. ClassRecordFor registers a record the first time a name is asked for, and later calls
 * return the stored one. Most lookups start at the class itself and move on to its bases, so the
 * nearest match wins. Records sit on the heap, so references handed out stay valid as the table
 * grows.
 */
#include <map>
#include <memory>

#include "framework/runtime/class_info.h"
#include "framework/runtime/no_destructor.h"

namespace fw {

namespace {

// The runtime's one table of classes; records never move once registered.
std::map<String, std::unique_ptr<ClassInfo>>& Registry() {
  // Never destroyed, so the records stay reachable while the process exits.
  static NoDestructor<std::map<String, std::unique_ptr<ClassInfo>>> registry;
  return *registry;
}

}  // namespace

bool ClassInfo::IsA(const ClassInfo& other) const {
  // Walks this class and then its bases, so a class counts as itself.
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    if (c == &other) return true;
  }
  return false;
}

void ClassInfo::AddAttribute(String name, String value) {
  attributes_.push_back({std::move(name), std::move(value)});
}

const PropertyInfo* ClassInfo::FindProperty(const String& name) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const PropertyInfo& property : c->properties_) {
      // Names match without regard to case, and a derived class's property shadows a base property
      // of the same name.
      if (property.name.compare(name, Qt::CaseInsensitive) == 0) return &property;
    }
  }
  return nullptr;
}

const EventDeclaration* ClassInfo::FindEvent(int number) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const EventDeclaration& event : c->declaredEvents_) {
      if (event.number == number) return &event;
    }
  }
  return nullptr;
}

bool ClassInfo::BindsEvent(const String& name) const {
  // Checks only this class's own bindings, not those of its bases.
  for (const auto& [event, handler] : boundEvents_) {
    if (event == name) return true;
  }
  return false;
}

const std::any* ClassInfo::FindBoundEvent(const String& name) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const auto& [event, handler] : c->boundEvents_) {
      if (event == name) return &handler;
    }
  }
  return nullptr;
}

const ClassInfo::EventQuery* ClassInfo::FindIsEventImplemented() const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    // Returns the nearest class in the chain whose query is set.
    if (c->isEventImplemented_) return &c->isEventImplemented_;
  }
  return nullptr;
}

bool RuntimeIsEventImplemented(Object& object, const String& eventName) {
  const ClassInfo::EventQuery* query = object.Class().FindIsEventImplemented();
  return query != nullptr && (*query)(object, eventName);
}

void ClassInfo::SetInstanceInitializer(std::function<void(Object&)> initializer) {
  instanceInitializer_ = std::move(initializer);
}

void ClassInfo::InitializeInstance(Object& object) const {
  // Base initialisers run first, so a class finds its bases' setup already done.
  if (base_ != nullptr) base_->InitializeInstance(object);
  if (instanceInitializer_) instanceInitializer_(object);
}

const ClassInfo& RegisterClass(ClassInfo info) {
  auto& registry = Registry();
  auto found = registry.find(info.Name());
  // A name that is already present returns the stored record, and the new info is dropped.
  if (found != registry.end()) return *found->second;
  // Copied before info is moved from.
  String name = info.Name();
  auto record = std::make_unique<ClassInfo>(std::move(info));
  const ClassInfo& result = *record;
  registry.emplace(std::move(name), std::move(record));
  return result;
}

const ClassInfo* FindClass(const String& name) {
  auto& registry = Registry();
  auto found = registry.find(name);
  return found == registry.end() ? nullptr : found->second.get();
}

const ClassInfo& ClassRecordFor(const String& name, const ClassInfo* base,
                                const std::function<void(ClassInfo&)>& build) {
  // build runs only when the name is not yet registered.
  if (const ClassInfo* existing = FindClass(name)) return *existing;
  ClassInfo info(name, base);
  build(info);
  return RegisterClass(std::move(info));
}

// The object is not consulted; only the named class's own bindings count.
bool RuntimeUserIsEventHandled(const Object&, const String& className, const String& eventName) {
  const ClassInfo* info = FindClass(className);
  return info != nullptr && info->BindsEvent(eventName);
}

const ClassInfo& Object::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Object"), nullptr, [](ClassInfo&) {});
}

const ClassInfo& Object::Class() const {
  return ClassRecord();
}

}  // namespace fw
