// The design-time property tables of the calculator window and its nine controls:
// the initial settings that the framework applies when each object is created, as
// data in the framework's table format, built entry by entry in their fixed order.
#pragma once

#include <QByteArray>

namespace kestrava {

const QByteArray& Window1DesignTable();
const QByteArray& ListBox1DesignTable();
const QByteArray& EditField1DesignTable();
const QByteArray& StaticText1DesignTable();
const QByteArray& StaticText2DesignTable();
const QByteArray& PushButton1DesignTable();
const QByteArray& StaticText3DesignTable();
const QByteArray& StaticText4DesignTable();
const QByteArray& PopupMenu1DesignTable();
const QByteArray& Canvas1DesignTable();

}  // namespace kestrava
