#!/usr/bin/python3
"""A notification service as a desktop shell offers it on the session bus, that records the
notices instead of showing them.

    notifier.py FILE

Every Notify call is appended to FILE as one JSON line (id, app_name, app_icon, summary, body,
actions, urgency, expire_timeout), every CloseNotification as {"closed": id}. The method Pick of
the interface org.example.qel.E2E picks a notice as a user's click does: the service sends
ActionInvoked for its "default" action.
"""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
E2E = "org.example.qel.E2E"


class Notifier(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, PATH)
        self.out = out
        self.last = 0

    def record(self, entry):
        with open(self.out, "a") as f:
            f.write(json.dumps(entry) + "\n")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.last += 1
        urgency = hints.get("urgency")
        self.record({"id": self.last, "app_name": str(app_name), "app_icon": str(app_icon),
                     "summary": str(summary), "body": str(body),
                     "actions": [str(a) for a in actions],
                     "urgency": None if urgency is None else int(urgency),
                     "expire_timeout": int(timeout)})
        return self.last

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, id):
        self.record({"closed": int(id)})
        self.NotificationClosed(id, 3)

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body", "body-markup"]

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ("e2e", "qel", "1", "1.2")

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, id, reason):
        pass

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, id, action_key):
        pass

    @dbus.service.method(E2E, in_signature="u")
    def Pick(self, id):
        self.ActionInvoked(id, "default")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    notifier = Notifier(bus, sys.argv[1])
    name = dbus.service.BusName(NAME, bus)  # last: a client that sees it finds the object ready
    GLib.MainLoop().run()
    del notifier, name


if __name__ == "__main__":
    main()
