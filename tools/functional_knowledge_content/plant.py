"""Functional knowledge: plant."""

TECHNICAL = {}

PLAIN = {}
