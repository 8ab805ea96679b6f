<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<!-- Stands in for Qt's own German texts, which are not installed on every system. -->
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="live_tv">
        <source>Live</source>
        <translation>Fernsehen (Qt)</translation>
    </message>
</context>
</TS>
