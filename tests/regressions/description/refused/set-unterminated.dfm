object A: T
  Font.Style = [fsBold,
end
