"""Functional knowledge: flavour."""

TECHNICAL = {}

PLAIN = {}
